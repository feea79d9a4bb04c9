// A wrapped box shows a text longer than its width over several lines: fitted to its texts it
// grows taller within the room it is given, and where the room is not enough its font grows
// smaller until every text fits.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "common/window_parts.h"
#include "support/test_run.h"

namespace {

TEST(WrappedBox, GrowsTallerWithinItsRoomThenTakesASmallerFont) {
    kvt::test::TestRun run(false);
    QWidget window;
    QLineEdit* box = kvt::NewWrappedBox(&window, "box", 0);
    const QStringList texts = {
        QStringLiteral("Short"),
        QStringLiteral("Gray, brittle metalloid that sublimes at 603 C; semiconductors, lead alloys, wood "
                       "preservatives")};
    struct Case {
        const char* name;
        int room;  // the height it may take, in pixels
        bool smallerFont;
    };
    for (const Case c : {Case{"room enough: taller, same font", 400, false},
                         Case{"too little room: as tall as allowed, a smaller font", 0, true}}) {
        SCOPED_TRACE(c.name);
        QFont font = window.font();
        font.setPointSizeF(10);
        box->setFont(font);
        box->setGeometry(10, 20, 160, 21);
        const int lineHeight = box->fontMetrics().height();
        const int room = c.room > 0 ? c.room : kvt::WrappedBoxHeight(box, texts[1]) - lineHeight;
        kvt::FitWrappedBox(box, texts, room);
        EXPECT_EQ(box->y(), 20);
        EXPECT_EQ(box->width(), 160);
        EXPECT_LE(box->height(), room);
        EXPECT_EQ(box->font().pointSizeF() < 10, c.smallerFont);
        for (const QString& t : texts)
            EXPECT_LE(kvt::WrappedBoxHeight(box, t), box->height()) << t.toStdString();
        EXPECT_GT(box->height(), 21);
    }
}

}  // namespace
