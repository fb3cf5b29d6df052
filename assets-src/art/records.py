"""Reads the authored records under assets/ to learn which pictures and sounds they name."""

import json
import os

PICTURE_KEYS = ("spriteName", "thumbnailSpriteName", "imagePath", "runeSprite",
                "passiveSkillSprite", "backgroundImage")
SOUND_KEYS = ("castSound", "collisionSound", "buttonSound", "backgroundMusic", "battleMusic")


class Records:
    def __init__(self, root):
        self.root = root
        self.files = []  # (resource path without extension, parsed JSON)
        if not os.path.isdir(root):
            return
        for dirpath, _, names in os.walk(root):
            for n in sorted(names):
                if not n.endswith(".json"):
                    continue
                full = os.path.join(dirpath, n)
                rel = os.path.relpath(full, root)[: -len(".json")].replace(os.sep, "/")
                try:
                    with open(full, encoding="utf-8") as f:
                        self.files.append((rel, json.load(f)))
                except (OSError, ValueError):
                    continue  # the content checker reports broken records
        self.files.sort(key=lambda e: e[0])

    def folder(self, prefix):
        return [(rel, data) for rel, data in self.files
                if rel.startswith(prefix + "/") and isinstance(data, dict)]

    def refs(self, keys):
        """(key, value, enclosing object, record path) for every string field named in keys,
        in any record and at any depth."""
        out = []

        def walk(node, rel):
            if isinstance(node, dict):
                for k, v in node.items():
                    if k in keys and isinstance(v, str) and v:
                        out.append((k, v, node, rel))
                    else:
                        walk(v, rel)
            elif isinstance(node, list):
                for v in node:
                    walk(v, rel)

        for rel, data in self.files:
            walk(data, rel)
        return out

    def units(self):
        """Unit templates: every record under UnitDataTemplates."""
        return [dict(data, _record=rel) for rel, data in self.folder("UnitDataTemplates")]

    def spells(self):
        """Every spell record (a record or an embedded spell with a name and a picture)."""
        seen, out = set(), []
        for key, val, obj, rel in self.refs(("spriteName",)):
            if "spellName" in obj or rel.startswith("Spells/"):
                if val not in seen:
                    seen.add(val)
                    out.append(dict(obj, _record=rel))
        return out
