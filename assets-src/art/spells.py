"""placeholder"""


def battle_pictures(recs):
    return []


portraits = icons = passive_icons = pictures = battle_pictures
