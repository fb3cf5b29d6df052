#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BoardGeometry.h"
#include "battle/UnitData.h"
#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Buff;
class BuffIcon;
class Image;
class ItemSkill;
class Node;
class PassiveSkill;
struct Projectile;
class Spell;
class SpellButton;
class SpellManager;
class Text;

// One battle slot: a hero, an enemy or an empty place. The behaviour of the card's node; its
// view parts are child nodes named by their fields.
class UnitCard : public Behaviour {
  public:
    static constexpr int32_t kHealthBarSize = 184;
    static constexpr int32_t kDoubleHealthBarSize = 395;
    static constexpr int32_t kHealthBarHeight = 14;
    static constexpr float kHeroRotation = 0.0f;
    static constexpr float kEnemyRotation = 190.0f;
    static constexpr float kCardWidth = board::kCardWidth;
    static constexpr float kCardHeight = board::kCardHeight;
    static constexpr float kCardGap = board::kCardGap;
    // As tall as the others: the row has no room for twice the height (docs/battle-screen.md).
    static constexpr float kDoubleCardWidth = board::kDoubleCardWidth;
    // The slide runs at 5 scene units a second and snaps within 0.1 of its end; one scene
    // unit is 100 canvas units.
    static constexpr float kSlideSpeed = 500.0f;
    static constexpr float kSlideSnap = 10.0f;

    // The card's node tree; the battle copies it for every slot.
    static std::unique_ptr<Node> BuildTemplate();
    // A copy of the template under `container`, carrying a new card.
    static UnitCard* Create(Node& container, const Node& cardTemplate);

    UnitCard();
    ~UnitCard() override;

    void SetupCard(const UnitDataTemplate* unitTemplate, int32_t level, int32_t position,
                   float rotation, bool isBoss, const std::vector<ItemPtr>& items,
                   const std::string& heroCustomName = {});
    void UpdateHealth(UnitCard* casterCard, int32_t amount, DamageType damageType);
    bool IsAlive() const { return unitData_ && unitData_->currentLife > 0; }

    bool IsEmpty() const { return isEmpty; }
    bool IsDoubleSizeUnit() const { return isDoubleSize; }
    bool IsBoss() const { return isBoss; }
    UnitSide GetSide() const { return unitSide; }
    UnitData* GetUnitData() const { return unitData_.get(); }
    const std::vector<ItemPtr>& GetItems() const { return items; }
    const std::vector<Spell*>& GetSpells() const { return spells; }
    // The buttons of the spells, in the same order.
    const std::vector<SpellButton*>& GetSpellButtons() const { return spellButtons; }
    SpellButton* GetSpellButton(const Spell* spell) const;
    const std::vector<Node*>& GetPassiveSkillObjects() const { return passiveSkillObjects; }
    const std::vector<int32_t>& GetPositions() const { return positions; }
    void SetPositions(std::vector<int32_t> list) { positions = std::move(list); }
    int32_t GetSinglePosition() const { return positions.empty() ? -1 : positions.front(); }
    void SetSinglePosition(int32_t p);
    const std::vector<int32_t>& GetStartingPositions() const { return startingPositions; }
    int32_t GetStartingSinglePositions() const {
        return startingPositions.empty() ? -1 : startingPositions.front();
    }
    void UpdateSpellsAvailability();
    void SetSpellManager(SpellManager* manager) { spellManager = manager; }
    SpellManager* GetSpellManager() const { return spellManager; }
    // The unit's display name, or empty for an empty card.
    const std::string& DisplayName() const;

    void SelectUnit();
    void UnselectUnit();
    void ShowPreview();
    void HidePreview();
    void ShowTargetIcon(bool friendly);
    void SetAsAvailableTarget() { isAvailableTarget = true; }
    void HideTargetIcon();
    bool IsAvailableTarget() const { return isAvailableTarget; }
    void EnableSpellTarget();
    void DisableSpellTarget();
    Node* GetSpellTarget() const { return spellTarget; }
    void SetTargetToMove(Vec2 point, int32_t sibling);
    void HasToMove() { move = true; }

    // --- buffs and statuses ---
    bool IsStunned() const;
    bool IsFeared() const;
    bool IsRooted() const;
    bool IsFrozen() const;
    bool IsChilled() const;
    bool HasBuffOfCategory(BuffCategory category) const;
    void RemoveBuffs();
    // Keeps the buff icons in step with the unit's buffs: new ones added, gone ones dropped,
    // all in the unit's order, turns shown as they are.
    void SyncBuffIcons();
    const std::vector<BuffIcon*>& GetBuffIcons() const { return buffIcons; }
    void ShowBuffPopup(const std::string& description);
    void HideBuffPopup();
    void AddBuffStatChange(Buff* buff);
    void RemoveBuffStatChange(Buff* buff);
    // Adds or takes back the buff's change of one of the unit's numbers.
    void StatChange(Buff* buff, bool remove);
    // Buffs may raise a resistance up to 90.
    static int32_t LimitResistance(int32_t value);
    // The card is going away: the buffs it cast on others lose their caster.
    void ForgetAsCaster();

    // --- skills ---
    const std::vector<std::unique_ptr<ItemSkill>>& GetItemSkills() const { return itemSkills; }
    std::vector<PassiveSkill*> GetPassiveSkills() const;
    bool IsItemSkillEquiped(const std::string& requestedItemSkillName) const;
    bool IsPassiveSkillEquiped(const std::string& requestedPassiveSkillId) const;
    int32_t GetPassiveSkillValue(const std::string& requestedPassiveSkillId) const;
    int32_t GetPassiveSkillSecondValue(const std::string& requestedPassiveSkillId) const;
    bool HasPassiveSkill(const std::string& requestedPassiveSkillName) const;
    void TriggerStartTurnActions(SpellManager* manager);
    void TriggerEndTurnActions(SpellManager* manager);
    void TriggerOnDeathActions();
    void TriggerStartBattleActions();
    void TriggerStartWaveActions();
    // The damage hooks after a damage spell lands on this unit, hit or dodged.
    void OnDamageSpellCollisionEndActions(Projectile& projectile);
    // Item skills in list order, then passive skills in template order.
    std::vector<ItemSkill*> SkillsInOrder() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // State.
    std::vector<int32_t> positions;
    std::vector<int32_t> startingPositions;
    // How far into its side's row the card stands (canvas units); spells fly from and to it.
    float boardX = 0.0f;
    UnitSide unitSide = UnitSide::Left;
    bool isAvailableTarget = false;
    std::vector<std::unique_ptr<Spell>> ownedSpells;
    std::vector<Spell*> spells;
    std::vector<SpellButton*> spellButtons;
    std::vector<Node*> passiveSkillObjects;
    std::vector<std::unique_ptr<ItemSkill>> itemSkills;
    std::vector<std::unique_ptr<PassiveSkill>> passiveSkills;
    std::vector<ItemPtr> items;
    bool isEmpty = false;
    bool isDoubleSize = false;
    bool isBoss = false;
    SpellManager* spellManager = nullptr;
    Vec2 targetToMove{};
    bool move = false;
    int32_t newSibling = 0;
    int32_t healthBarSize = kHealthBarSize;
    float rotation = 0.0f;
    Color greenColor = Color::Rgb(0, 195, 44);
    Color redColor = Color::Rgb(255, 37, 37);

    // View parts.
    Text* unitName = nullptr;
    Image* unitImage = nullptr;
    Node* selectedUniyBackground = nullptr;
    Node* unitPreviewFrame = nullptr;
    Image* targetIcon = nullptr;
    Node* spellTarget = nullptr;
    Node* healthBarFrame = nullptr;
    Image* healhtBar = nullptr;
    Node* buffsContainer1 = nullptr;
    Node* buffsContainer2 = nullptr;
    Node* buffsContainer3 = nullptr;
    Node* buffPopup = nullptr;
    // In the order of the unit's buffs.
    std::vector<BuffIcon*> buffIcons;
    Text* buffPopupText = nullptr;
    Node* spellsContainer = nullptr;
    Node* spellTemplate = nullptr;
    Node* deathIcon = nullptr;
    Node* regularFrame = nullptr;
    Node* bossFrame = nullptr;
    Node* emptyUnitShadow = nullptr;
    Node* passiveSkillObjectTemplate = nullptr;

  private:
    void Bind();
    void RunDeathSteps(UnitCard* casterCard);
    void PlaceBuffIcons(const std::vector<Buff*>& buffs);

    std::unique_ptr<UnitData> unitData_;
};

}  // namespace gh
