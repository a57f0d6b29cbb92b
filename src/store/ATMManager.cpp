#include "store/ATMManager.h"

#include "ui/navigation/PageManager.h"

void ATMManager::PopATM(bool /*isAuto*/, E_AtmState state) {
    // placeholder: None stands for the pig's stored state, which comes with the piggy bank's record.
    PageManager::Instance().PopPage("GoldPigPopPage", Options{state});
}
