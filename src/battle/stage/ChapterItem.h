#pragma once
// One chapter of the mission map with its content download.

// placeholder: the chapter's download handle comes with stage play; only its id so far.
class ChapterItem {
public:
    int ChapterID = 0;
};
