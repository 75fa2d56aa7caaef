// How the main window's controls stand for the settings: one row per control. The data
// exchange, the file fields' display, the program buttons' captions and the tests all read
// these tables.
#pragma once

#include "actions/file_actions.h"
#include "actions/program_buttons.h"
#include "core/format_table.h"
#include "core/shell_settings.h"
#include "resources/resource.h"

#include <iterator>
#include <string>

namespace durud::ui {

struct CheckBinding {
    int Id;
    bool& (*Value)(ShellSettings&);
};

// The symbol rows' ids are not in row order: rows 3 and 4 are the ones a slip would swap.
// clang-format off
inline constexpr CheckBinding kCheckBindings[] = {
    {IDC_USE_DIR, [](ShellSettings& s) -> bool& { return s.UseDir; }},
    {IDC_USE_HYP, [](ShellSettings& s) -> bool& { return s.UseHyp; }},
    {IDC_USE_LOG, [](ShellSettings& s) -> bool& { return s.UseLog; }},
    {IDC_USE_SYMBOL1, [](ShellSettings& s) -> bool& { return s.UseSymbol[0]; }},
    {IDC_USE_SYMBOL2, [](ShellSettings& s) -> bool& { return s.UseSymbol[1]; }},
    {IDC_USE_SYMBOL3, [](ShellSettings& s) -> bool& { return s.UseSymbol[2]; }},
    {IDC_USE_SYMBOL4, [](ShellSettings& s) -> bool& { return s.UseSymbol[3]; }},
    {IDC_USE_SYMBOL5, [](ShellSettings& s) -> bool& { return s.UseSymbol[4]; }},
    {IDC_USE_SYMBOL6, [](ShellSettings& s) -> bool& { return s.UseSymbol[5]; }},
    {IDC_USE_TEST, [](ShellSettings& s) -> bool& { return s.UseTest; }},
    {IDC_USE_TREE, [](ShellSettings& s) -> bool& { return s.UseTree; }},
    {IDC_USE_VERBOSE, [](ShellSettings& s) -> bool& { return s.UseVerbose; }},
    {IDC_USE_HOLD, [](ShellSettings& s) -> bool& { return s.UseHold; }},
    {IDC_USE_WARNINGS, [](ShellSettings& s) -> bool& { return s.UseWarnings; }},
};
// clang-format on

enum class FieldKind {
    Text,
    FilePath, // shows the end of its path, and the whole path as its tooltip
};

struct TextBinding {
    int Id;
    FieldKind Kind;
    std::string& (*Value)(ShellSettings&);
};

// clang-format off
inline constexpr TextBinding kTextBindings[] = {
    {IDC_SYMBOL1, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[0]; }},
    {IDC_SYMBOL2, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[1]; }},
    {IDC_SYMBOL3, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[2]; }},
    {IDC_SYMBOL4, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[3]; }},
    {IDC_SYMBOL5, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[4]; }},
    {IDC_SYMBOL6, FieldKind::Text, [](ShellSettings& s) -> std::string& { return s.Symbol[5]; }},
    {IDC_SOURCE, FieldKind::FilePath, [](ShellSettings& s) -> std::string& { return s.Source; }},
    {IDC_DESTINATION, FieldKind::FilePath,
     [](ShellSettings& s) -> std::string& { return s.Destination; }},
    {IDC_PARAMFILE, FieldKind::FilePath,
     [](ShellSettings& s) -> std::string& { return s.ParamFile; }},
    {IDC_FINALFILE, FieldKind::FilePath,
     [](ShellSettings& s) -> std::string& { return s.FinalFile; }},
};
// clang-format on

// The format group's radio buttons by FormatId; the template lists them in this order,
// which is how DDX_Radio numbers them.
inline constexpr int kFormatButtonIds[] = {
    IDC_FMT_ASCII,   IDC_FMT_WINHELP,  IDC_FMT_HTML,      IDC_FMT_HTMLHELP, IDC_FMT_RTF,
    IDC_FMT_LATEX,   IDC_FMT_TEXINFO,  IDC_FMT_MANPAGE,   IDC_FMT_STGUIDE,  IDC_FMT_PUREC,
    IDC_FMT_TVISION, IDC_FMT_LINUXDOC, IDC_FMT_QUICKVIEW, IDC_FMT_DRC,      IDC_FMT_IPF,
    IDC_FMT_LYX,     IDC_FMT_NROFF,    IDC_FMT_C,         IDC_FMT_PASCAL};
static_assert(std::size(kFormatButtonIds) == kFormatCount, "one radio button per format");

struct ProgramButtonBinding {
    int Id;
    ProgramButton Button;
};
inline constexpr ProgramButtonBinding kProgramButtonBindings[] = {
    {IDC_EXEC_SOURCE, ProgramButton::ExecSource},
    {IDC_EDIT_SOURCE, ProgramButton::EditSource},
    {IDC_EXEC_DEST, ProgramButton::ExecDestination},
    {IDC_EDIT_DEST, ProgramButton::EditDestination},
    {IDC_EXEC_PARAM, ProgramButton::ExecParameter},
    {IDC_EDIT_PARAM, ProgramButton::EditParameter},
    {IDC_EXEC_FINAL, ProgramButton::ExecResult},
    {IDC_EDIT_FINAL, ProgramButton::EditResult},
};
static_assert(std::size(kProgramButtonBindings) == std::size(kProgramButtons));

// What a click on a file line's button does (the converter's button runs the converter).
struct FileActionBinding {
    int Id;
    FileAction Action;
};
inline constexpr FileActionBinding kFileActionBindings[] = {
    {IDC_EDIT_SOURCE, FileAction::EditSource},    {IDC_EDIT_DEST, FileAction::EditDestination},
    {IDC_EDIT_PARAM, FileAction::EditParameter},  {IDC_EDIT_FINAL, FileAction::EditResult},
    {IDC_EXEC_DEST, FileAction::ExecDestination}, {IDC_EXEC_PARAM, FileAction::ExecParameter},
    {IDC_EXEC_FINAL, FileAction::ExecResult},     {IDC_VIEW_LOG, FileAction::ViewLog},
    {IDC_VIEW_HYP, FileAction::ViewHyp},          {IDC_VIEW_TREE, FileAction::ViewTree},
};

} // namespace durud::ui
