/*
 * Copies a table row into a wheel slot, marking goods found in the weapon table, and works out how
 * much the slot grants.
 */
#include "modes/dial/Dial.h"

#include <cmath>

#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/WeaponRecords.h"

Dial::Dial(const Wexlo::LuckCicleData& row)
    : place(row.place),
      goodsid(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(row.goodsid) ? WeaponMark : row.goodsid),
      ID(row.goodsid),
      name(row.name),
      icon(row.icon),
      num(row.num),
      weight(row.weight),
      pic(row.pic),
      rarity(row.rarity) {}

int Dial::GetNum() const {
    if (ID != GoldId) return num;
    const double base = StaticValueManager::Instance().GetStaticValue(StaticType::BaseAmplitudePower);
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    // The first chapter gives the plain amount: num 100 and base 1.5 give 100 in chapter 1 and 225
    // in chapter 3.
    return static_cast<int>(num * std::pow(base, chapter - 1.0));
}
