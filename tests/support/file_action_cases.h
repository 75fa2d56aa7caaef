// The Edit, Exec and side-file buttons' cases, shared by the native decision tests and the
// tests of the real window: what each button acts on, with the texts the user sees, and
// every situation a click can meet.
#pragma once

#include "actions/file_actions.h"
#include "core/shell_settings.h"
#include "resources/resource.h"

#include <string>

namespace durud::test {

enum class ButtonKind { Edit, Exec, Viewer };

struct FileActionCase {
    const char* name;
    FileAction action;
    ButtonKind kind;
    int button;
    int field; // the line's edit field; 0 for the side files, which have none
    std::string ShellSettings::*file;
    std::string& (*program)(ShellSettings&);
    const char* chooserTitle;
    const char* emptyMessage; // nullptr: silence
    const char* missingText;  // viewers: the text before the path
    const char* writtenWhen;  // viewers: which option makes VEK write the file
};

// clang-format off
inline const FileActionCase kFileActionCases[] = {
    {"EditSource", FileAction::EditSource, ButtonKind::Edit, IDC_EDIT_SOURCE, IDC_SOURCE,
     &ShellSettings::Source, [](ShellSettings& s) -> std::string& { return s.SourceEdi; },
     "Editor wählen...", "Keine Quelldatei angegeben!",
     "Die Quelldatei ist nicht vorhanden.\nDen Editor trotzdem starten?", nullptr},
    {"EditDestination", FileAction::EditDestination, ButtonKind::Edit, IDC_EDIT_DEST,
     IDC_DESTINATION, &ShellSettings::Destination,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Dest.Edi; },
     "Editor für Zieldatei wählen...", "Keine Zieldatei angegeben!",
     "Die Zieldatei ist nicht vorhanden.\nDen Editor trotzdem starten?", nullptr},
    {"EditParameter", FileAction::EditParameter, ButtonKind::Edit, IDC_EDIT_PARAM, IDC_PARAMFILE,
     &ShellSettings::ParamFile,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Param.Edi; },
     "Editor für Parameterdatei wählen...", nullptr,
     "Die Parameterdatei ist nicht vorhanden.\nDen Editor trotzdem starten?", nullptr},
    {"EditResult", FileAction::EditResult, ButtonKind::Edit, IDC_EDIT_FINAL, IDC_FINALFILE,
     &ShellSettings::FinalFile,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Final.Edi; },
     "Editor für Ergebnisdatei wählen...", nullptr,
     "Die Ergebnisdatei ist nicht vorhanden.\nDen Editor trotzdem starten?", nullptr},
    {"ExecDestination", FileAction::ExecDestination, ButtonKind::Exec, IDC_EXEC_DEST,
     IDC_DESTINATION, &ShellSettings::Destination,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Dest.App; },
     "Applikation für Zieldatei wählen...", nullptr, "Die Zieldatei existiert nicht.", nullptr},
    {"ExecParameter", FileAction::ExecParameter, ButtonKind::Exec, IDC_EXEC_PARAM, IDC_PARAMFILE,
     &ShellSettings::ParamFile,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Param.App; },
     "Applikation für Parameterdatei wählen...", nullptr, "Die Parameterdatei existiert nicht.", nullptr},
    {"ExecResult", FileAction::ExecResult, ButtonKind::Exec, IDC_EXEC_FINAL, IDC_FINALFILE,
     &ShellSettings::FinalFile,
     [](ShellSettings& s) -> std::string& { return s.CurrentProfile()->Final.App; },
     "Applikation für Ergebnisdatei wählen...", nullptr, "Die Ergebnisdatei existiert nicht.", nullptr},
    {"ViewLog", FileAction::ViewLog, ButtonKind::Viewer, IDC_VIEW_LOG, 0, &ShellSettings::LogFile,
     [](ShellSettings& s) -> std::string& { return s.SourceEdi; }, nullptr, nullptr,
     "Der Logfile", "VEK schreibt ihn, wenn das Kästchen vor „Logfile“ angekreuzt ist."},
    {"ViewHyp", FileAction::ViewHyp, ButtonKind::Viewer, IDC_VIEW_HYP, 0, &ShellSettings::HypFile,
     [](ShellSettings& s) -> std::string& { return s.SourceEdi; }, nullptr, nullptr,
     "Der Hypfile", "VEK schreibt ihn, wenn das Kästchen vor „Hypfile“ angekreuzt ist."},
    {"ViewTree", FileAction::ViewTree, ButtonKind::Viewer, IDC_VIEW_TREE, 0,
     &ShellSettings::TreeFile, [](ShellSettings& s) -> std::string& { return s.SourceEdi; },
     nullptr, nullptr, "Der Treefile",
     "VEK schreibt ihn, wenn das Kästchen vor „Treefile“ angekreuzt ist (--tree)."},
};
// clang-format on

// The message about a missing file: the file on a line of its own after the text (within it
// for the viewers, whose text names it), and for the side files which option writes them.
inline std::string MissingFileMessage(const FileActionCase& row, const std::string& path) {
    if (row.kind == ButtonKind::Viewer)
        return std::string(row.missingText) + "\n" + path + "\nexistiert nicht\n" + row.writtenWhen;
    return std::string(row.missingText) + "\n" + path;
}

inline const char kNoEditorText[] =
    "Kein Editor für VEK-Dateien gesetzt!\nKlicken Sie (mit gedrückter Strg-Taste)\n"
    "in der Zeile „Quelle“ auf „wählen…“ und\nwählen Sie einen Editor aus.";

enum class Outcome { Chooser, EmptyPath, Missing, Launch, NoEditor, Nothing };
enum class FilePresence { Empty, Missing, Present };

struct Situation {
    const char* name;
    bool ctrl;
    FilePresence file;
    bool programSet;
    Outcome programButtons; // Edit and Exec
    Outcome viewers;
    bool throughTheWindow; // also clicked in the real window: one case of each outcome
};

// clang-format off
inline const Situation kSituations[] = {
    {"Ctrl, empty path, no program",   true,  FilePresence::Empty,   false, Outcome::Chooser,   Outcome::Nothing,  false},
    {"Ctrl, empty path, program",      true,  FilePresence::Empty,   true,  Outcome::Chooser,   Outcome::Nothing,  false},
    {"Ctrl, missing file, no program", true,  FilePresence::Missing, false, Outcome::Chooser,   Outcome::NoEditor, false},
    {"Ctrl, missing file, program",    true,  FilePresence::Missing, true,  Outcome::Chooser,   Outcome::Missing,  false},
    {"Ctrl, file, no program",         true,  FilePresence::Present, false, Outcome::Chooser,   Outcome::NoEditor, false},
    {"Ctrl, file, program",            true,  FilePresence::Present, true,  Outcome::Chooser,   Outcome::Launch,   true},
    {"empty path, no program",         false, FilePresence::Empty,   false, Outcome::EmptyPath, Outcome::Nothing,  false},
    {"empty path, program",            false, FilePresence::Empty,   true,  Outcome::EmptyPath, Outcome::Nothing,  true},
    {"missing file, no program",       false, FilePresence::Missing, false, Outcome::Chooser,   Outcome::NoEditor, false},
    {"missing file, program",          false, FilePresence::Missing, true,  Outcome::Missing,   Outcome::Missing,  true},
    {"file, no program",               false, FilePresence::Present, false, Outcome::Chooser,   Outcome::NoEditor, true},
    {"file, program",                  false, FilePresence::Present, true,  Outcome::Launch,    Outcome::Launch,   true},
};
// clang-format on

} // namespace durud::test
