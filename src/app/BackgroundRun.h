#pragma once
// Slow file work of the main window (packing, listing and unpacking with the
// archiver, folder walks) runs on Qt's thread pool while the GUI thread goes
// on handling events, so the window repaints and answers clicks. The caller
// holds a BusyState::Token meanwhile, so that the commands that touch the
// working tree are refused until the work is done.

#include <functional>

// Runs work on the global thread pool and returns when it has finished. work
// must not touch widgets; it may write to the caller's locals, which outlive it.
void runInBackground(const std::function<void()>& work);
