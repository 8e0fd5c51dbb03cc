// The program's start-up: the forms that live for the whole run, the splash
// window and the message loop.
#pragma once

class QApplication;

// True when a window system can be reached: an X display or a Wayland display
// is named, or a Qt platform is chosen explicitly. Each argument is the value
// of its environment variable, or nullptr when it is not set.
bool DisplayAvailable(const char* x11Display, const char* waylandDisplay, const char* qtPlatform);

// The application's name, version and resources. Window captions stay
// exactly as each window sets them.
void InitApplication();

// The program's main block, run on an initialised application: sets the title,
// creates the forms, shows the splash window, enables the main window's
// one-shot timer and runs the message loop. Returns the loop's exit code.
int MainProgram(QApplication& app);
