#pragma once
// What a table event says happened to its row (option 1 of the event).
enum class DataStoreEventType { Update = 0, Delete = 1 };
