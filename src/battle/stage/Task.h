#pragma once
// A battle objective: one "LevelResult" row, a progress counter and the tests the objective
// manager asks once per frame. The kinds decide when they are complete; the row decides whether
// that wins, loses or ends a phase.
#include <memory>
#include <optional>
#include <string>

#include "battle/stage/TaskEventData.h"
#include "data/records/StageRecords.h"
#include "engine/core/Delegate.h"

class Task {
public:
    // Every objective event: one record (or null), handlers called in subscription order.
    using EventHandler = engine::Event<TaskEventData*>;

    virtual ~Task() = default;

    int CompleteCount() const { return _count; }
    int ID() const { return data ? data->id : 0; }
    int type() const { return data ? data->type : 0; }
    int Param1() const { return data ? data->param1 : 0; }
    int Param2() const { return data ? data->param2 : 0; }

    virtual bool IsComplete() { return false; }
    virtual int TaskPhase() const { return data ? data->task_phase : 0; }
    virtual std::string Description() const { return data ? data->desc : ""; }
    virtual int Score() const { return data ? data->score : 0; }
    virtual bool SuccessWhenComplete() const { return data && data->ctype == 1; }
    virtual bool FailedWhenComplete() const { return data && (data->ctype == 2 || data->ctype == 3); }
    virtual bool IsValid() const { return data && data->type > 0; }
    virtual std::string Desc_Prompt() const { return data ? data->desc_prompt : ""; }
    virtual void InitWithData(const Wexlo::LevelResult& row) { data = row; }
    // Subscribes the kind's handlers to the manager's events; the base needs none.
    virtual void Register() {}

    int ctype() const { return data ? data->ctype : 0; }

    std::optional<Wexlo::LevelResult> data;  // the objective's own copy of its row

protected:
    int _count = 0;
};
