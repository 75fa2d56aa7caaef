/*
 * Builds the text and default path of a .cmd file that reruns a command line in a folder, escaping
 * both so the command interpreter passes them through unchanged.
 */
#include "actions/batch_file.h"

#include "core/paths.h"

namespace durud {

namespace {

std::string EscapedForBatchFile(const std::string& line) {
    std::string escaped;
    bool quoted = false;
    for (const char c : line) {
        // Each quote flips the state, so carets go in only outside quoted runs; after an
        // unbalanced quote the rest of the line stays unescaped.
        if (c == '"')
            quoted = !quoted;
        if (c == '%') {
            escaped += "%%";
            continue;
        }
        if (!quoted && (c == '^' || c == '&' || c == '|' || c == '<' || c == '>'))
            escaped += '^';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string BatchFileText(const std::string& commandLine, const std::string& directory) {
    return "@echo off\r\nchcp 65001 >nul\r\ncd /d \"" + EscapedForBatchFile(directory) + "\"\r\n" +
           EscapedForBatchFile(commandLine) + "\r\n";
}

std::string DefaultBatchFilePath(const std::string& source) {
    const PathParts parts = SplitPath(source);
    return parts.Drive + parts.Directory + parts.Name + ".cmd";
}

} // namespace durud
