#pragma once

// True when standard input is a terminal a person can answer on.
bool IsInteractiveInput();
