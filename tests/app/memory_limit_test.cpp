// The program when memory runs out, each time in a process of its own under a limit of its address
// space: the real window after the long sweep ran out (the driver memory_limit_child), and the
// program started under a limit too small to run at all.
#include <sys/resource.h>

#include <QProcess>

#include <gtest/gtest.h>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kLimitsHold = false;  // AddressSanitizer maps terabytes of shadow memory
#else
constexpr bool kLimitsHold = true;
#endif

// Runs the program to its end, or kills it when it has not ended in time.
struct Ended {
  bool inTime = false;
  int exitCode = -1;
  QString output;
};
Ended RunToItsEnd(QProcess& process, const QString& program, const QStringList& arguments,
                  int seconds) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  Ended ended;
  ended.inTime = process.waitForFinished(seconds * 1000);
  if (!ended.inTime) process.kill();
  process.waitForFinished();
  ended.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  ended.output = QString::fromLocal8Bit(process.readAll());
  return ended;
}

TEST(MemoryLimit, AfterTheLongSweepRanOutTheJournalAboutAndANewRunWork) {
  if (!kLimitsHold) GTEST_SKIP() << "no limit of the address space holds under AddressSanitizer";
  const char* limits[] = {
      "+64",     // 64 MB above what the shown window holds
      "200000",  // ulimit -v 200000
  };
  for (const char* limit : limits) {
    QProcess child;
    const Ended ended = RunToItsEnd(child, QStringLiteral(VELMOR_MEMORY_LIMIT_CHILD),
                                    {QString::fromUtf8(limit)}, 120);
    EXPECT_TRUE(ended.inTime) << limit << ": hung\n" << ended.output.toStdString();
    EXPECT_EQ(ended.exitCode, 0) << limit << "\n" << ended.output.toStdString();
  }
}

TEST(MemoryLimit, StartUpUnderALimitTooSmallToRunSaysSoAndEndsWithOne) {
  if (!kLimitsHold) GTEST_SKIP() << "no limit of the address space holds under AddressSanitizer";
  // Between the least the program loads under and the least it runs under (about 110 000 kB):
  // without a look at its room it aborted in Qt's platform, hung at its first paint, or aborted
  // on the canvas's record.
  for (const rlim_t limitKb : {84000, 96000, 104000}) {
    QProcess program;
    program.setChildProcessModifier([limitKb] {
      const rlimit limit{limitKb * 1024, limitKb * 1024};
      setrlimit(RLIMIT_AS, &limit);
    });
    const Ended ended = RunToItsEnd(program, QStringLiteral(VELMOR_PROGRAM), {}, 30);
    EXPECT_TRUE(ended.inTime) << limitKb << " kB: hung";
    EXPECT_EQ(ended.exitCode, 1) << limitKb << " kB\n" << ended.output.toStdString();
    EXPECT_TRUE(ended.output.contains(QStringLiteral("velmor1: not enough memory to start")))
        << limitKb << " kB\n"
        << ended.output.toStdString();
  }
}

}  // namespace
