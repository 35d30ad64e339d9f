// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tockwell {

// The text of one minute field of the drawer. The screen shows `text()` and reports
// the user's edits to the home state; setText() is how the home state refills the
// field, and it tells the screen through the change listener, not the home state.
class TextFieldController {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        if (onChanged_) onChanged_();
    }
    void setChangeListener(std::function<void()> listener) { onChanged_ = std::move(listener); }
    void dispose() {
        onChanged_ = nullptr;
        disposed_ = true;
    }
    bool disposed() const { return disposed_; }

private:
    std::string text_;
    std::function<void()> onChanged_;
    bool disposed_ = false;
};

}  // namespace tockwell
