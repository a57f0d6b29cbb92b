#pragma once
// What the id of an opened box names: a goods row or a "Props" row.
enum class BoxType { PurchaseItem = 0, Props = 1 };
