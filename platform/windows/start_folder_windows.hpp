// The folder the four settings files live in, entered at start on Windows
// (platform/windows_start_folder.hpp says which folder that is).
#pragma once

#include "platform/windows/windows_api.hpp"

namespace orben {

// Makes the folder of the settings files the current folder. Where that is
// not the folder the program was started in, and the files are not there
// yet, the note that says where they live is written to the console
// (`output`), which is read until a key (`input`) before the program goes on.
void EnterFilesFolder(HANDLE input, HANDLE output);

}  // namespace orben
