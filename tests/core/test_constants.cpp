/*
 * Pins constants whose text differs from their field name, and shows through the event bus that
 * the text is what counts.
 */
#include <gtest/gtest.h>

#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

TEST(Constants, NamesThatDifferFromTheirField) {
    // These texts are matched as strings elsewhere, so their spelling must stay exactly as it is.
    EXPECT_EQ(Constant::tbl_player_purchaseLimit_record, "player_puchase_limit_record");
    EXPECT_EQ(Constant::tbl_stage_level, "player_stage_level");
    EXPECT_EQ(UIEventKeyDef::UI_MONEY_REFRESH, "UI_Money_Refresh");
    EXPECT_EQ(UIEventKeyDef::Data_Package_TimeLimit_StateChange, "Data_Package_TimeLimit_StageChange");
}

TEST(Constants, RewardVideoEventIsSentUnderItsValueNotItsFieldName) {
    struct Ear {
        int heard = 0;
        MaybeOptions On(bool, const MaybeOptions&) {
            ++heard;
            return std::nullopt;
        }
    } byField, byValue;
    // One listener sits under the field's name and one under its value; the send reaches the
    // second alone.
    EventDispatcher::RegEvent("Data_RewardVideoRefrush", engine::Handler::Of(&byField, &Ear::On));
    EventDispatcher::RegEvent("Data_RewardVideoRefresh", engine::Handler::Of(&byValue, &Ear::On));
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush);
    EXPECT_EQ(byField.heard, 0);
    EXPECT_EQ(byValue.heard, 1);
    EventDispatcher::UnRegEvent("Data_RewardVideoRefrush", engine::Handler::Of(&byField, &Ear::On));
    EventDispatcher::UnRegEvent("Data_RewardVideoRefresh", engine::Handler::Of(&byValue, &Ear::On));
}

}  // namespace
