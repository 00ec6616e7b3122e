#pragma once

#include <span>

#include <QString>

// The lessons shipped with the program: task files prepared for a lesson, installed into
// share/velmor1/lessons. Each opens as a task file does and is never written over: saving one
// asks for a new file.
struct Lesson {
  const char* file;     // the file's name in the lessons' folder
  const char* title;    // for the menu, marked for translation (context "Lessons")
  const char* comment;  // what to do and what to expect, as the file's comment says it
};

// Every lesson, in the order a course takes them. A new lesson is its file in packaging/lessons
// and one line here.
std::span<const Lesson> Lessons();

// The lessons' folder of a program that runs from the folder given: share/velmor1/lessons beside
// its bin folder, in an installed prefix and in the unpacked package alike; the build copies the
// lessons to the same place beside the program it builds.
QString LessonFolder(const QString& programFolder);

// The lesson's title and comment in the language of the interface.
QString LessonTitle(const Lesson& lesson);
QString LessonComment(const Lesson& lesson);
