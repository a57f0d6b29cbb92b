#pragma once
// How the seven-day sign-in pop-up was opened, passed as its option.
enum class Sign7Mode { show = 0 };
