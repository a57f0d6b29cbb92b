/*
 * Answers the fund's leave question: the continue button only closes this page, while the exit
 * button first sends FundFirstExit, on which an enabled PackageMonetaryFundPopPage closes itself,
 * and then closes this page.
 */
#include "store/fund/MonetaryFundDefinePopPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_MonetaryFundDefinePopPage =
    engine::ComponentRegistry::Register<MonetaryFundDefinePopPage>("MonetaryFundDefinePopPage");
}

MonetaryFundDefinePopPage::MonetaryFundDefinePopPage() {
    RegisterMethod("BtnContinue", [this] { BtnContinue(); });
    RegisterMethod("BtnExit", [this] { BtnExit(); });
}

void MonetaryFundDefinePopPage::BtnExit() {
    EventDispatcher::SendEvent(UIEventKeyDef::FundFirstExit, std::nullopt);
    Close();
}
