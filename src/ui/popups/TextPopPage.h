#pragma once
// A pop-up with a title and a text, and a close callback.
#include <functional>
#include <string>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class TextPopPage : public PopPageBase {
public:
    TextPopPage();

    // [title, content]
    void Init(const MaybeOptions& options) override;
    void SetCloseCallback(std::function<void()> callback) { _onCloseAction = std::move(callback); }
    // Closes the pop-up, then runs the close callback.
    void OnClickClose();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> _title;
    engine::Ref<Label> _content;
    std::string _strContent;
    std::string _strTitle;
    std::function<void()> _onCloseAction;

private:
    void Refresh();
};
