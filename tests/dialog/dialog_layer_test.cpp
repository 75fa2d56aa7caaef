// The dialog layer's boundary: what a handler throws never crosses the window system; it
// is reported, and the dialog goes on.
#include "resources/resource.h"
#include "tests/support/win32_test_util.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace durud::test {
namespace {

class ThrowingDialog : public ui::Dialog {
  public:
    ThrowingDialog() : Dialog(IDD_ABOUTBOX) {}
    std::vector<std::string> messages;
    int clicks = 0;

    int ShowMessage(const std::string& text, UINT style) override {
        messages.push_back(text);
        EXPECT_EQ(style, UINT(MB_OK | MB_ICONSTOP));
        return IDOK;
    }

  private:
    bool OnButtonClicked(int) override {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("Datei gesperrt");
        throw 42; // not even an exception class
    }
};

TEST(DialogLayer, AnExceptionInAHandlerIsReportedAndTheDialogStaysOpen) {
    ThrowingDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());

    ClickButton(dialog.Handle(), IDOK);
    ClickButton(dialog.Handle(), IDOK);

    EXPECT_EQ(dialog.clicks, 2);
    EXPECT_EQ(dialog.messages,
              (std::vector<std::string>{"Ein unerwarteter Fehler ist aufgetreten:\nDatei gesperrt",
                                        "Ein unerwarteter Fehler ist aufgetreten:\n?"}));
    EXPECT_TRUE(IsWindow(dialog.Handle()));
    dialog.EndDialog(IDCANCEL);
}

} // namespace
} // namespace durud::test
