/*
 * Opens alerts as sheets and makes text fields that share one Keyboard. A KeyEvent from the
 * runtime goes to the field that has the focus, and is dropped when there is none.
 * setKeyboardFocus changes that field and keyboardFocus reads it back from the same Keyboard.
 */
#include "desktop/services/input_field.hpp"
#include "desktop/services/makers.hpp"
#include "desktop/services/sheet.hpp"

namespace glyph::desktop {
namespace {

class DesktopWidgets : public NativeWidgets {
public:
    explicit DesktopWidgets(Engine& engine) : engine_(engine) {
        // The listener holds its own share of the Keyboard and not this object, so it does not
        // depend on how long the object lives.
        engine.runtime.on<KeyEvent>([keyboard = keyboard_](const KeyEvent& key) {
            if (const auto field = keyboard->focus()) field->press(key);
        });
    }

    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, AlertListener listener) override {
        Sheet sheet{.title = title, .message = message};
        for (const std::string& label : buttons.empty() ? std::vector<std::string>{"OK"} : buttons) {
            // The index is read before the push, so the first button answers 0 and the second 1.
            const auto answer = [listener, index = sheet.buttons.size()] {
                if (listener) listener(index);
            };
            sheet.buttons.push_back({label, answer});
        }
        // back() needs a button, and the "OK" put in for an empty list provides one.
        sheet.buttons.back().primary = true;
        showSheet(engine_, sheet);
    }

    Ref<TextField> newTextField(double width, double height) override {
        return InputField::make(engine_.display, keyboard_, {width, height}, InputField::Lines::one);
    }

    Ref<TextField> newTextBox(double width, double height) override {
        return InputField::make(engine_.display, keyboard_, {width, height}, InputField::Lines::many);
    }

    void setKeyboardFocus(Ref<TextField> field) override { keyboard_->setFocus(field.as<InputField>()); }
    Ref<TextField> keyboardFocus() const override { return keyboard_->focus(); }

private:
    Engine& engine_;
    std::shared_ptr<Keyboard> keyboard_ = std::make_shared<Keyboard>();
};

} // namespace

std::shared_ptr<NativeWidgets> makeNativeWidgets(Engine& engine) {
    return std::make_shared<DesktopWidgets>(engine);
}

} // namespace glyph::desktop
