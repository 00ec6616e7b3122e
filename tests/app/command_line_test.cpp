// The command line: what it asks for, and the built program answering --help, --version and an
// unknown option on a console with no display.
#include "app/command_line.h"

#include <map>

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AnswersHelpVersionAndUnknownOptionsAndLeavesQtItsOwn) {
  DescribeProgram();
  struct Case {
    QStringList arguments;  // after the program's name
    int exitCode;           // -1: the window opens
    const char* printed;    // a part of what is printed
    const char* taskFile;
  };
  const Case cases[] = {
      {{"--help"}, 0, "--version", ""},
      {{"-h"}, 0, "Usage: ", ""},
      {{"--help", "-platform", "offscreen"}, 0, "FILE", ""},
      {{"--version"}, 0, "velmor1 1.0\n", ""},
      {{"-platform", "offscreen", "-v"}, 0, "velmor1 1.0\n", ""},
      {{"--bogus"}, 1, "Unknown option 'bogus'.", ""},
      {{"-x", "task.velmor1"}, 1, "Unknown option 'x'.", ""},
      {{"a.velmor1", "b.velmor1"}, 1, "Only one task file", ""},
      {{}, -1, "", ""},
      {{"lesson 1.velmor1"}, -1, "", "lesson 1.velmor1"},
      // Qt's own options, with their values, are not taken for a task file.
      {{"-platform", "offscreen", "-style", "Fusion", "-reverse", "task.velmor1"},
       -1,
       "",
       "task.velmor1"},
      {{"-style=Fusion", "-display", ":0", "-geometry", "100x100", "task.velmor1"},
       -1,
       "",
       "task.velmor1"},
      {{"--", "-task.velmor1"}, -1, "", "-task.velmor1"},
  };
  for (const Case& c : cases) {
    const std::string name = c.arguments.join(' ').toStdString();
    const CommandLine line = ReadCommandLine(QStringList{"velmor1"} + c.arguments);
    EXPECT_EQ(line.taskFile, QString::fromUtf8(c.taskFile)) << name;
    if (c.exitCode < 0) {
      EXPECT_FALSE(line.answer) << name;
      continue;
    }
    ASSERT_TRUE(line.answer) << name;
    EXPECT_EQ(line.answer->exitCode, c.exitCode) << name;
    const QString& printed =
        c.exitCode == 0 ? line.answer->standardOutput : line.answer->standardError;
    EXPECT_TRUE(printed.contains(QString::fromUtf8(c.printed)))
        << name << ": " << printed.toStdString();
    EXPECT_FALSE(printed.contains("Unknown options")) << name;
  }
}

// The program itself, started with no display and no platform named: it answers before it would
// need a window system.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
  struct Case {
    QStringList arguments;
    int exitCode;
    const char* output;  // a part of standard output
    const char* errors;  // a part of standard error
  };
  const Case cases[] = {
      {{"--bogus"}, 1, "", "Unknown option 'bogus'."},
      {{"--help"}, 0, "Usage: velmor1 [options] [FILE]", ""},
      {{"--version"}, 0, "velmor1 1.0", ""},
      {{"--help", "-platform", "offscreen"}, 0, "--version", ""},
  };
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "");
  for (const Case& c : cases) {
    const std::string name = c.arguments.join(' ').toStdString();
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMOR1_PROGRAM), c.arguments);
    ASSERT_TRUE(program.waitForFinished(20000)) << name;
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << name << errors.toStdString();
    EXPECT_EQ(program.exitCode(), c.exitCode) << name << errors.toStdString();
    EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << name << output.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.errors))) << name << errors.toStdString();
    EXPECT_FALSE(errors.contains("Unknown options")) << name;
    EXPECT_FALSE(errors.contains("display")) << name << errors.toStdString();
  }
}

// Without any window system the program says so and ends with 1, where Qt would abort; a display
// that cannot be reached says the same. The offscreen platform, named either way, still runs.
TEST(CommandLine, WithoutADisplayTheProgramSaysSoAndEndsWithOne) {
  struct Case {
    const char* name;
    QStringList arguments;
    std::map<QString, QString> environment;  // on top of no display and no platform
    bool runs;                               // else it ends at once with the message
  };
  const Case cases[] = {
      {"nothing named", {}, {}, false},
      {"a display nobody serves", {}, {{"DISPLAY", ":987"}}, false},
      {"xcb named, no display", {}, {{"QT_QPA_PLATFORM", "xcb"}}, false},
      {"-platform offscreen", {"-platform", "offscreen"}, {}, true},
      {"QT_QPA_PLATFORM=offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {"the argument before the environment",
       {"-platform", "offscreen"},
       {{"QT_QPA_PLATFORM", "xcb"}},
       true},
  };
  for (const Case& c : cases) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : c.environment) environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMOR1_PROGRAM), c.arguments);
    if (c.runs) {
      EXPECT_FALSE(program.waitForFinished(2000))
          << c.name << ": ended with " << program.exitCode() << "\n"
          << program.readAllStandardError().toStdString();
      program.kill();
      program.waitForFinished();
      continue;
    }
    ASSERT_TRUE(program.waitForFinished(20000)) << c.name;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(program.exitCode(), 1) << c.name;
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(errors.endsWith("velmor1: no display (set DISPLAY or use -platform offscreen)\n"))
        << c.name << ": " << errors.toStdString();
  }
}

}  // namespace
