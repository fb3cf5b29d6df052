#pragma once

namespace gh {

// One change that touches several save files, written as one unit. While an object of this
// class lives, every save of a store (GlobalData, HeroesData, InventoryData) is only noted;
// when the outermost one ends (or Commit() is called) the changed files are written together:
// after a crash at any moment the next start finds either all of them or none.
//
//     SaveTransaction saving;                  // at the top of the change
//     GlobalData::RemoveGold(hero->cost);      // saves as usual, now gathered
//     HeroesData::HireHero(hero);
//                                               // written together here
//
// Transactions nest: an inner one joins the outer and writes nothing itself.
class SaveTransaction {
  public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Writes what was gathered now instead of at the end; false when a file could not be
    // written (the files then hold the state before the change, and the player is told).
    // An inner transaction's Commit writes nothing and returns true.
    bool Commit();

  private:
    bool open_ = true;
};

}  // namespace gh
