#include "gui/form_window.h"

#include "application.h"
#include "forms/scripted_ui.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace forms;

void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A panel that fills its window, an input with its caption on the left and a square sketch declared
// on the right, at {400, 10, 200, 200}.
struct SketchForm {
    Form form{"TSketch", "Эскиз"};
    SketchForm(const QString& pictureFile, const forms::Geometry& place = {400, 10, 200, 200})
    {
        auto& panel = form.add<Panel>("Panel1", nullptr);
        panel.setAlign(Align::Client);
        auto& size = form.add<Edit>("Edit1", &panel);
        size.setCaption("Диаметр, мм");
        size.setGeometry({100, 10, 110, -1});
        auto& sketch = form.add<Image>("Image1", &panel);
        sketch.setPictureFile(pictureFile);
        sketch.setGeometry(place);
    }
};

class PictureRoomTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    QTemporaryDir dir;
    ScriptedUi ui;
};

}  // namespace

// A sketch stays where it is declared while its panel holds it; on a narrower panel it moves into the
// room right of the inputs and shrinks there keeping its proportions, down to 60 % of its size; below
// that the panel keeps room for it and its window scrolls to it, rather than cutting it.
TEST_F(PictureRoomTest, ASketchTakesTheRoomBesideTheInputsAndShrinksKeepingItsProportions)
{
    SketchForm s{QString()};
    gui::FormWindow view(s.form, ui);
    view.show();
    QWidget* input = view.widgetFor("Edit1");
    QWidget* sketch = view.widgetFor("Image1");
    const int inputEnd = input->geometry().right();
    struct Case {
        int windowWidth;
        QRect expected;
    };
    const Case cases[] = {
        {700, {400, 10, 200, 200}},                      // held whole where declared
        {500, {296, 10, 200, 200}},                      // moved left, at its own size
        {380, {inputEnd + 9, 10, 158, 158}},             // shrunk into the room left beside the input
        {300, {inputEnd + 9, 10, 120, 120}},             // at its least size, the panel keeps room for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        view.resize(c.windowWidth, 300);
        settle();
        EXPECT_EQ(sketch->geometry(), c.expected);
        QWidget* panel = view.widgetFor("Panel1");
        EXPECT_TRUE(panel->rect().contains(sketch->geometry()));
        auto* area = qobject_cast<QScrollArea*>(view.centralWidget());
        EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, c.windowWidth == 300);
    }
    view.resize(700, 300);
    settle();
    EXPECT_EQ(sketch->geometry(), QRect(400, 10, 200, 200));
}

// A sketch declared over the input beside it gives way to it, however wide the window: it never hides
// an input or its caption.
TEST_F(PictureRoomTest, ASketchDeclaredOverAnInputGivesWayToIt)
{
    SketchForm s(QString(), {150, 10, 200, 200});
    gui::FormWindow view(s.form, ui);
    view.show();
    QWidget* input = view.widgetFor("Edit1");
    QWidget* sketch = view.widgetFor("Image1");
    for (const int width : {700, 1200}) {
        SCOPED_TRACE(width);
        view.resize(width, 300);
        settle();
        EXPECT_EQ(sketch->geometry(), QRect(input->geometry().right() + 9, 10, 200, 200));
    }
}

// A picture larger than its place is drawn whole, shrunk into it, not cut at the place's edge.
TEST_F(PictureRoomTest, APictureLargerThanItsPlaceIsDrawnWholeShrunkIntoIt)
{
    // Red on its left half, blue on its right half, twice the size of the place.
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(200, 0, 200, 400, Qt::blue);
    const QString file = dir.filePath("sketch.png");
    ASSERT_TRUE(picture.save(file));
    SketchForm s(file);
    gui::FormWindow view(s.form, ui);
    view.resize(700, 300);
    view.show();
    settle();
    QWidget* sketch = view.widgetFor("Image1");
    ASSERT_EQ(sketch->size(), QSize(200, 200));
    const QImage shown = sketch->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(50, 100)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(150, 100)), QColor(Qt::blue));
}
