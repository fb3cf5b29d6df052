#pragma once

#include <cstdint>

#include "heroes/HeroData.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroesListManager;
class Image;
class Node;
class Text;

// A battle slot that holds a hero.
class SlotHero : public Behaviour {
  public:
    HeroesListManager* manager = nullptr;
    Button* removeHero = nullptr;
    Button* unitInformation = nullptr;
    Button* unitEquipment = nullptr;
    Image* heroImage = nullptr;
    Text* heroName = nullptr;
    Text* heroDescription = nullptr;
    HeroPtr heroData;

    void SetupCard(const HeroPtr& hero);
    void RemoveHero();
    void ShowUnitInformation();
    void ShowUnitEquipment();

    static SlotHero& Build(Node& container, HeroesListManager& manager);
};

// A free battle slot: its button opens the roster to pick a hero for it.
class SlotEmpty : public Behaviour {
  public:
    HeroesListManager* manager = nullptr;
    int32_t id = 0;

    void SetId(int32_t slot) { id = slot; }
    void ShowHeroesList();

    static SlotEmpty& Build(Node& container, HeroesListManager& manager);
};

}  // namespace gh
