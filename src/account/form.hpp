#pragma once

#include "frame/app.hpp"

// Readers and writers of the open form, `globalRegistry.form`. None minds a form that has gone.

namespace glyph {

/// Empty when no form is open or it has no such widget.
Ref<Object> formWidget(const App& app, const std::string& name);
/// What a field holds or a label shows; absent without the widget.
std::optional<std::string> formText(const App& app, const std::string& name);
/// Writes into a message label of the form, made smaller where it would not fit. False without the label.
bool showFormMessage(App& app, const std::string& text, const std::string& label = "error");

} // namespace glyph
