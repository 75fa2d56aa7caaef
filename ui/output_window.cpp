/*
 * OutputWindow is a modeless window that shows the console output of runs. BeginRun starts a run,
 * or continues a series under a heading. Append passes raw bytes through a per-run decoder, and
 * EndRun flushes that decoder and records the exit code. Every piece goes into kept_, but the text
 * field holds only a bounded tail. When kept_ cuts old text, or the field would grow too large,
 * the field is rebuilt from kept_'s tail no more often than kRefillEvery, with the status timer
 * and EndRun catching up. place_ is read when the window opens and written after a move or resize,
 * on close and on destroy.
 */
#include "ui/output_window.h"

#include "core/texts.h"
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "settings/profile_file_win32.h"
#include "ui/clipboard.h"
#include "ui/file_chooser.h"
#include "ui/system_function.h"

#include <cstdio>

namespace durud::ui {

namespace {

// While a run goes on, this timer refreshes the elapsed time and performs refills that are due.
constexpr UINT_PTR kStatusTimer = 1;
constexpr UINT kStatusEveryMs = 200;

// Refilling the text field takes Wine's edit control 70 to 100 ms even for a few dozen KB:
// during a flood it is refilled at most this often, and once more when the flood has passed.
constexpr std::chrono::milliseconds kRefillEvery{500};

// The edit control ends its lines with CRLF.
std::string WithWindowLineEnds(const std::string& text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 32);
    // Only a bare LF gets a CR: "a\nb\r\nc" becomes "a\r\nb\r\nc", and the reserve allows one
    // added CR per 32 bytes.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            converted += '\r';
        converted += text[i];
    }
    return converted;
}

// The decoder's conversion: bytes in the OEM code page go through wide text into the program's
// narrow strings.
std::string FromOemCodePage(std::string_view bytes) {
    return FromWide(WideFromOemCodePage(bytes));
}

} // namespace

OutputWindow::OutputWindow(HWND owner, std::string& place, std::function<void()> stop,
                           Platform& platform)
    : Dialog(IDD_OUTPUT), owner_(owner), place_(place), stop_(std::move(stop)),
      platform_(platform) {}

OutputWindow::~OutputWindow() {
    // The window is closed before the font it was given is deleted.
    Close();
    if (font_) {
        if (auto* deleteObject =
                LoadSystemFunction<decltype(DeleteObject)>(L"gdi32.dll", "DeleteObject"))
            deleteObject(font_);
    }
}

bool OutputWindow::OnInitDialog() {
    Dialog::OnInitDialog();
    // Console output lines up in columns: a fixed-width font. gdi32 is asked here, when the
    // window first opens, so that start-up imports no more than a bare dialog does.
    if (auto* createFont = LoadSystemFunction<decltype(CreateFontW)>(L"gdi32.dll", "CreateFontW"))
        font_ = createFont(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, L"Courier New");
    // If gdi32 or the font was unavailable, font_ stays null and the field keeps the system font.
    SendMessageW(Item(IDC_OUTPUT_TEXT), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Room for everything kept; the default limit is 30 000 characters.
    SendMessageW(Item(IDC_OUTPUT_TEXT), EM_SETLIMITTEXT, 0, 0);
    int x = 0, y = 0, width = 0, height = 0;
    // place_ reads as "x,y,width,height", as RememberPlace writes it. "100,50,600,400" is applied;
    // a width of 100 or less, a height of 80 or less, or fewer than four numbers keeps the
    // dialog's own place.
    if (std::sscanf(place_.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height) == 4 && width > 100 &&
        height > 80) {
        const RECT wanted{x, y, x + width, y + height};
        // Only a place that is on a screen now.
        if (MonitorFromRect(&wanted, MONITOR_DEFAULTTONULL))
            SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Needed when no saved place was applied, since then no resize lays the controls out.
    PlaceControls();
    return true;
}

bool OutputWindow::IsShown() const {
    return Handle() && IsWindowVisible(Handle());
}

void OutputWindow::Show() {
    // The window is created on first use; if creation fails, nothing is shown. SW_SHOWNOACTIVATE
    // leaves the focus with the owner.
    if (!Handle() && !CreateModeless(owner_))
        return;
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void OutputWindow::BeginRun(int runId, const std::string& name, bool continuesSeries) {
    Show();
    // A heading separates runs only when continuing a series that already has text.
    const bool heading = continuesSeries && !kept_.Text().empty();
    if (!continuesSeries) {
        kept_.Clear();
        SetItemText(IDC_OUTPUT_TEXT, "");
        shownBytes_ = 0;
        refillDue_ = false;
    }
    runId_ = runId;
    runName_ = name;
    // Each run gets a new decoder, so bytes left over from the previous run are not carried into
    // this one.
    decoder_.emplace(FromOemCodePage);
    exitCode_.reset();
    started_ = std::chrono::steady_clock::now();
    SetControlText(Handle(), FormatText(TextId::OutputWindowTitle, {name}));
    if (heading)
        AppendText("\r\n" + FormatText(TextId::OutputSeriesHeading, {name}) + "\r\n");
    EnableWindow(Item(IDC_OUTPUT_STOP), TRUE);
    SetTimer(Handle(), kStatusTimer, kStatusEveryMs, nullptr);
    ShowStatus();
}

void OutputWindow::Append(int runId, const std::string& bytes) {
    // Output tagged with another run's id, output arriving before any BeginRun, and output with no
    // window are all dropped.
    if (runId != runId_ || !decoder_ || !Handle())
        return;
    AppendText(decoder_->Feed(bytes));
}

void OutputWindow::EndRun(int runId, std::uint32_t exitCode) {
    if (runId != runId_ || !Handle())
        return;
    if (decoder_)
        AppendText(decoder_->Finish());
    // A refill held back by kRefillEvery is done now, so the field ends with the run's last
    // output.
    if (refillDue_)
        RefillText();
    exitCode_ = exitCode;
    // took_ freezes the duration, so later status updates show how long the run took.
    took_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  started_);
    KillTimer(Handle(), kStatusTimer);
    EnableWindow(Item(IDC_OUTPUT_STOP), FALSE);
    ShowStatus();
}

void OutputWindow::AppendText(const std::string& text) {
    if (text.empty())
        return;
    const std::string shown = WithWindowLineEnds(text);
    const bool cut = kept_.Append(shown);
    // Once a refill is pending, all later text also waits for it, because the refill reads
    // everything from kept_. Appending to a field that is about to be replaced would be wasted
    // work.
    if (refillDue_ || cut || shownBytes_ + shown.size() > kMaxShownOutput) {
        refillDue_ = true;
        // With 500 ms, a flood refills the field at most twice a second; text in between waits for
        // the next call, the timer or EndRun.
        if (std::chrono::steady_clock::now() - lastRefill_ >= kRefillEvery)
            RefillText();
        return;
    }
    HWND edit = Item(IDC_OUTPUT_TEXT);
    const LRESULT end = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
    // The caret goes to the end, so the replaced empty selection appends the text without
    // resending the whole field.
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(ToWide(shown).c_str()));
    shownBytes_ += shown.size();
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void OutputWindow::RefillText() {
    // The field shows the newest part, with room to grow before the next refill.
    HWND edit = Item(IDC_OUTPUT_TEXT);
    // Only three quarters of the limit are shown, which leaves a quarter for appending before the
    // next refill. With a limit of 400 bytes, 300 are shown and 100 more can be appended.
    const std::string tail = TailToShow(kept_.Text(), kMaxShownOutput / 4 * 3);
    SetControlText(edit, tail);
    shownBytes_ = tail.size();
    refillDue_ = false;
    lastRefill_ = std::chrono::steady_clock::now();
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void OutputWindow::ShowStatus() {
    // After the run, exitCode_ is set and the frozen took_ is shown; during it, the time since
    // started_ is shown.
    const auto elapsed = exitCode_ ? took_
                                   : std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - started_);
    SetItemText(IDC_OUTPUT_STATUS, OutputStatus(elapsed, exitCode_, kept_.ErrorLines()));
}

bool OutputWindow::OnButtonClicked(int id) {
    switch (id) {
    case IDC_OUTPUT_COPY:
        CopyToClipboard(Handle(), kept_.Text());
        return true;
    case IDC_OUTPUT_SAVE:
        SaveToFile();
        return true;
    case IDC_OUTPUT_STOP:
        if (stop_)
            stop_();
        return true;
    default:
        return false;
    }
}

void OutputWindow::SaveToFile() {
    // The proposed name comes from the run's name, or a default when there is none.
    std::string path = runName_.empty() ? "VEK-Ausgabe.txt" : runName_ + ".txt";
    if (ShowOpenDialog(Handle(), path, Text(TextId::ChooseOutputFile),
                       FilterList(TextId::FilterTextFiles), "txt",
                       ChooseWhat::FileToSave) != ChooseResult::Chosen)
        return;
    // A failure returned by WriteFile is reported with its system error text.
    if (const auto failed = platform_.WriteFile(path, kept_.Text()))
        ShowMessage(FormatText(TextId::OutputNotSaved, {path, SystemErrorText(failed->Code)}),
                    MB_OK | MB_ICONEXCLAMATION);
}

bool OutputWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
    case WM_SIZE:
        PlaceControls();
        result = 0;
        return true;
    case WM_EXITSIZEMOVE:
        RememberPlace();
        // Returning false lets the default handling finish the move.
        return false;
    case WM_TIMER:
        if (wParam != kStatusTimer)
            return false;
        // The output has paused long enough for the timer: the field catches up.
        if (refillDue_)
            RefillText();
        ShowStatus();
        result = 0;
        return true;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        // The smallest window is 250 by 80 dialog units, converted to pixels for the current font.
        RECT minimum{0, 0, 250, 80};
        MapDialogRect(Handle(), &minimum);
        limits->ptMinTrackSize = {minimum.right, minimum.bottom};
        result = 0;
        return true;
    }
    default:
        return false;
    }
}

void OutputWindow::PlaceControls() {
    RECT client;
    GetClientRect(Handle(), &client);
    // 4 by 8 dialog units map to one average character. For a 7 by 16 pixel character, the margin
    // is 8 pixels and a button is 28 pixels high.
    RECT unit{0, 0, 4, 8}; // dialog units to pixels
    MapDialogRect(Handle(), &unit);
    const int margin = unit.right * 5 / 4;
    const int buttonHeight = unit.bottom * 14 / 8;
    const int rowTop = client.bottom - margin - buttonHeight;
    int right = client.right - margin;
    // The buttons keep their width and stand at the bottom right, the last one rightmost.
    for (int id : {IDCANCEL, IDC_OUTPUT_STOP, IDC_OUTPUT_SAVE, IDC_OUTPUT_COPY}) {
        RECT button;
        GetWindowRect(Item(id), &button);
        const int width = button.right - button.left;
        right -= width;
        SetWindowPos(Item(id), nullptr, right, rowTop, width, buttonHeight, SWP_NOZORDER);
        right -= margin / 2;
    }
    // The status line takes the width left of the buttons, which is never negative in a narrow
    // window.
    SetWindowPos(Item(IDC_OUTPUT_STATUS), nullptr, margin, rowTop + unit.bottom / 4,
                 std::max(0, right - margin), unit.bottom, SWP_NOZORDER);
    SetWindowPos(Item(IDC_OUTPUT_TEXT), nullptr, margin, margin, client.right - 2 * margin,
                 std::max(0, rowTop - 2 * margin), SWP_NOZORDER);
}

void OutputWindow::RememberPlace() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(Handle(), &placement))
        return;
    // rcNormalPosition is the restored rectangle, so a maximised or minimised window still stores
    // its normal place.
    const RECT& r = placement.rcNormalPosition;
    place_ = std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
}

void OutputWindow::OnCancel() {
    // "Schließen" hides it: the next run, or the question after a failure, shows it again.
    RememberPlace();
    // The window is hidden, not destroyed, so kept_ and the window survive until the next run.
    ShowWindow(Handle(), SW_HIDE);
}

void OutputWindow::OnDestroy() {
    // Also covers destruction through the destructor's Close, which does not go through OnCancel.
    RememberPlace();
}

} // namespace durud::ui
