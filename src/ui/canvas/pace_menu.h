#pragma once

class QMenu;
class QWidget;
class RunPace;

// "Темп показа": one checkable entry for each pace, the chosen one checked.
QMenu* MakePaceMenu(RunPace& pace, QWidget* parent);
