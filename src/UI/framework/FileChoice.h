#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

class CmProc;

enum class FileUse { Open, Save };

/// What the system's file dialog is to ask for.
struct FileChoice {
    FileUse use = FileUse::Open;
    /// The list of types, as `BuildFileFilter` of the base makes it.
    std::wstring_view filter;
    /// Added to a name typed without one; no dot.
    std::wstring_view extension;
    /// Where the dialog starts; empty for the system's choice.
    std::wstring_view folder;
    /// The name offered for a file to save.
    std::wstring_view suggestedName;
};

/// The user's documents folder; empty when the system cannot tell it.
std::wstring DocumentsFolder();

/// Asks the user for a file: one that exists to open, or a place in a folder that exists to save, with a question
/// before a file is replaced. Empty when the user cancels, or after the failure of the file dialog has been shown. A
/// name that is too long or not allowed is shown to the user, who is asked again.
std::optional<std::wstring> ChooseFile(const CmProc& dialog, const FileChoice& choice);

}  // namespace velmo
