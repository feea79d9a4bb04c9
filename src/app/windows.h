#pragma once
// The list of every window the program can show, by its name, with its factory.
namespace kvt {
// Fills the window registry. Safe to call more than once.
void RegisterAllWindows();
}  // namespace kvt
