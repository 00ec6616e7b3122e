// A run that fails at every step in the real window: one box, and once it is closed the user can
// stop the run or close the window as in any run.
#include <functional>

#include <QTimer>

#include <gtest/gtest.h>

#include "common/messages.h"
#include "window_fixture.h"

namespace {

class RunMessagesWindowTest : public WindowTest {};

TEST_F(RunMessagesWindowTest, AfterTheOneBoxTheUserCanEndTheRun) {
  struct Case {
    const char* name;
    Control button;
    bool closeWindow;     // or press "Остановить"
    long long stepsMore;  // after the yield in which the user acts
  };
  const Case cases[] = {
      // The stop is seen after the next step, which is the last.
      {"sweep, Остановить", Control::Command9, false, 1},
      {"rocket in increments, Остановить", Control::Command18, false, 1},
      // A closed window ends the run at the end of the yield it was closed in.
      {"sweep, closing the window", Control::Command9, true, 0},
      {"rocket in increments, closing the window", Control::Command18, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    Type(Control::Text11, QStringLiteral("0"));
    const std::size_t boxesBefore = messages_.Messages().size();

    // The user acts as soon as the first box is closed and the run yields again.
    long long boxAt = -1, actedAt = -1;
    messages_.onMessage = [&](const MessageCatcher::Message&) { boxAt = Form().YieldCount(); };
    QTimer user;
    user.setInterval(1);
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (actedAt >= 0 || boxAt < 0 || Form().YieldCount() <= boxAt) return;
      if (QApplication::activeModalWidget()) return;
      actedAt = Form().YieldCount();
      if (c.closeWindow) {
        Window().close();
      } else {
        Click(Control::Command2);
      }
    });
    user.start();
    Click(c.button);
    user.stop();
    messages_.onMessage = nullptr;

    ASSERT_GE(actedAt, 1);
    EXPECT_EQ(Form().YieldCount(), actedAt + c.stepsMore);
    EXPECT_LT(Form().YieldCount(), 20000);
    EXPECT_FALSE(Form().RunInProgress());
    ASSERT_EQ(messages_.Messages().size(), boxesBefore + 1);
    EXPECT_EQ(messages_.Messages().back().text, messages::SolutionError());
    ASSERT_EQ(Form().RunMessages().size(), 1u);
    EXPECT_EQ(Form().RunMessages()[0].repeats, Form().YieldCount() - 1);
  }
}

}  // namespace
