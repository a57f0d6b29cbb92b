#pragma once
// The games service's user record; nothing in this game fills or reads it.
class GSUserInfo {};
