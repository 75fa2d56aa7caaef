// The converter run: choosing the converter, validating source and destination, making
// sure the destination directory exists, composing the command line and starting it.
#pragma once

#include "convert/user_prompt.h"
#include "settings/shell_settings.h"

#include <string>

namespace durud {

// Wraps a path in double quotes when it contains a blank.
std::string QuoteIfBlank(const std::string& path);

// Converter path, format switch, option switches and "-D" symbols, each with its blank.
std::string ComposeCommandHead(const ShellSettings& settings);
// "-o ", the destination, a blank and the source; each path quoted when it has a blank.
std::string ComposeCommandTail(const ShellSettings& settings);

// What the run needs of the dialog and the platform. The main dialog implements it;
// tests record the calls.
class ConverterRunHost {
  public:
    virtual ~ConverterRunHost() = default;
    virtual void ReadControls() = 0;  // controls into the settings
    virtual void WriteControls() = 0; // settings into the controls
    virtual bool IsCtrlHeld() = 0;
    // Opens the program chooser; on success `path` holds the chosen program.
    virtual bool ChooseConverter(std::string& path) = 0;
    virtual void UpdateProgramCaptions() = 0;
    virtual PromptAnswer Prompt(const std::string& text, PromptKind kind) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual int EnterDirectory(const std::string& filePath) = 0;
    virtual int MakeDirectory(const std::string& filePath) = 0;
    virtual unsigned LaunchProgram(const std::string& commandLine) = 0;
    virtual void ReportExecError(unsigned startResult) = 0;
};

void RunConverter(ShellSettings& settings, ConverterRunHost& host);

} // namespace durud
