// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions: how their lines break and how their box follows the text.
#include "text/captiontext.h"
#include "widgets/caption.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>

class TestCaption : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaks_data();
    void lineBreaks();
    void boxFollowsTheText_data();
    void boxFollowsTheText();
    void boxGivenIsKeptUntilTheFaceChanges();
    void emptyLineHiddenIsFittedWhenShown();
    void centredLinesFollowANewTextOrFace_data();
    void centredLinesFollowANewTextOrFace();
    void breaksAreNotDrawn();
};

void TestCaption::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << "Ain" << QStringList { "Ain" };
    QTest::newRow("empty") << "" << QStringList { "" };
    QTest::newRow("CR LF") << "Bourg-en-\r\nBresse" << QStringList { "Bourg-en-", "Bresse" };
    QTest::newRow("lone CR") << "Bouches-\rdu-Rhône" << QStringList { "Bouches-", "du-Rhône" };
    QTest::newRow("three lines") << "Bar-\r\nle-\r\nDuc" << QStringList { "Bar-", "le-", "Duc" };
    QTest::newRow("blank after the break")
        << "Nombre de \r\nbonnes réponses : " << QStringList { "Nombre de ", "bonnes réponses : " };
    QTest::newRow("CR then CR LF") << "a\r\r\nb" << QStringList { "a", "", "b" };
    QTest::newRow("break at the end") << "a\r\n" << QStringList { "a", "" };
}

void TestCaption::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(CaptionText::lines(text), lines);
}

void TestCaption::boxFollowsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::newRow("code") << "2A" << 12;
    QTest::newRow("two lines, lone CR") << "Bouches-\rdu-Rhône" << 24;
    QTest::newRow("three lines") << "Alpes-de-\r\nHaute-\r\nProvence" << 36;
}

void TestCaption::boxFollowsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, height);

    Caption caption;
    caption.setFont(CaptionText::font());
    caption.setLineHeight(CaptionText::LineHeight);
    caption.setGeometry(40, 30, 200, 200);
    caption.setText(text);
    QCOMPARE(caption.text(), text); // exactly as set, breaks included
    QCOMPARE(caption.pos(), QPoint(40, 30));
    QCOMPARE(caption.size(), CaptionText::extent(text, CaptionText::font()));
    QCOMPARE(caption.height(), height);

    caption.setText(QStringLiteral("01"));
    QCOMPARE(caption.pos(), QPoint(40, 30));
    QCOMPARE(caption.height(), 12);
}

// A box known beforehand is taken as it is; a change of face measures the
// text again, since the box was the other face's.
void TestCaption::boxGivenIsKeptUntilTheFaceChanges()
{
    Caption caption;
    caption.setLineHeight(CaptionText::LineHeight);
    caption.setFont(CaptionText::font());
    caption.move(40, 30);
    const QString text = QStringLiteral("Bouches-\rdu-Rhône");
    caption.setText(text, QSize(57, 24));
    QCOMPARE(caption.geometry(), QRect(40, 30, 57, 24));
    QCOMPARE(caption.text(), text);
    QCOMPARE(caption.spokenText(), QStringLiteral("Bouches-du-Rhône"));

    QFont larger = CaptionText::font();
    larger.setPixelSize(2 * CaptionText::FontPixelSize);
    caption.setFont(larger);
    QCOMPARE(caption.pos(), QPoint(40, 30));
    QCOMPARE(caption.size(), CaptionText::extent(text, larger));
}

// A line hidden with no text yet is sized when it shows: as shown empty, or
// to the text it was given meanwhile.
void TestCaption::emptyLineHiddenIsFittedWhenShown()
{
    QWidget window;
    auto *empty = new Caption(&window);
    auto *given = new Caption(&window);
    QFont large = CaptionText::font();
    large.setPixelSize(16);
    large.setBold(true);
    for (Caption *caption : { empty, given }) {
        caption->setFont(large);
        caption->setText(QString());
        caption->hide();
    }
    given->setText(QStringLiteral("Où est l'Ain ?"));
    window.show();
    empty->show();
    given->show();
    const QFontMetrics metrics(large);
    QCOMPARE(empty->size(), QSize(0, metrics.height()));
    QCOMPARE(given->size(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Où est l'Ain ?")), metrics.height()));
}

// A centred caption drawn once, then given another text or face, draws as a
// caption made with them: what the first drawing laid out is not kept.
void TestCaption::centredLinesFollowANewTextOrFace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("pixels");
    QTest::newRow("two lines, new text") << "Bouches-\rdu-Rhône"
                                         << "Haute-\r\nSaône" << 9;
    QTest::newRow("two lines, new face") << "Haute-\r\nSaône"
                                         << "Haute-\r\nSaône" << 12;
    QTest::newRow("one line, then two") << "Ain"
                                        << "Hautes-\r\nAlpes" << 9;
    QTest::newRow("box given, then measured") << "Bouches-\rdu-Rhône"
                                              << "Val-d'Oise" << 9;
}

void TestCaption::centredLinesFollowANewTextOrFace()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, pixels);
    QFont face = CaptionText::font();
    face.setPixelSize(pixels);
    auto render = [](Caption &caption) {
        QImage image(caption.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        caption.render(&image);
        return image;
    };
    Caption drawn;
    drawn.setLineHeight(CaptionText::LineHeight);
    drawn.setFont(CaptionText::font());
    drawn.setAlignment(Qt::AlignHCenter);
    if (QTest::currentDataTag() == QByteArray("box given, then measured"))
        drawn.setText(before, CaptionText::extent(before, CaptionText::font()));
    else
        drawn.setText(before);
    render(drawn);
    drawn.setFont(face);
    drawn.setText(after);

    Caption fresh;
    fresh.setLineHeight(CaptionText::LineHeight);
    fresh.setFont(face);
    fresh.setAlignment(Qt::AlignHCenter);
    fresh.setText(after);
    QCOMPARE(drawn.size(), fresh.size());
    QCOMPARE(render(drawn), render(fresh));
}

void TestCaption::breaksAreNotDrawn()
{
    // A break draws nothing of its own: the caption with a lone CR looks like
    // its two lines drawn one above the other.
    auto render = [](const QString &text) {
        Caption caption;
        caption.setFont(CaptionText::font());
        caption.setLineHeight(CaptionText::LineHeight);
        caption.setBackgroundColor(Qt::white);
        caption.setText(text);
        return caption.grab().toImage();
    };
    const QImage both = render(QStringLiteral("Bouches-\rdu-Rhône"));
    const QImage top = render(QStringLiteral("Bouches-"));
    const QImage bottom = render(QStringLiteral("du-Rhône"));
    QCOMPARE(both.height(), top.height() + bottom.height());
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
            QCOMPARE(both.pixel(x, y), top.pixel(x, y));
    for (int y = 0; y < bottom.height(); ++y)
        for (int x = 0; x < bottom.width(); ++x)
            QCOMPARE(both.pixel(x, top.height() + y), bottom.pixel(x, y));
}

QTEST_MAIN(TestCaption)
#include "tst_caption.moc"
