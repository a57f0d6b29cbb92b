#pragma once
// The offer pop-up of the packs.
#include "ui/navigation/PopPageBase.h"

// placeholder: the pack offers come with the store's offer pages; only the type the battle screen
// holds exists.
class PackagePopPage : public PopPageBase {};
