#pragma once

// Tells the C library and Qt how to hand out memory: large blocks straight from the system and
// back to it when freed, one arena for every thread, small stacks for Qt's drawing threads. Called
// once the application object is made.
void ConfigureMemory();

// Gives the memory that the program has freed back to the system (a study's samples, the charts
// of a closed window): the C library keeps small freed blocks in its heap otherwise.
void GiveBackFreeMemory();

// Whether the address space, at the start of the program, has room for what the window takes
// (about 30 MB: Qt's platform, the window and its first paints, Qt's threads). Qt aborts when its
// platform cannot be loaded and waits for ever when one of its threads cannot be started, so a
// program without this room would end in an abort or hang rather than say why.
bool HasRoomToRun();
