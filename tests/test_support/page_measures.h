#pragma once

// A style that counts how often a page control is measured: a tab widget asks its style for its size
// each time a layout around it works its size out anew, which every relayout of the main window does
// (the product pages are its costliest part). Wraps the style the application has.
#include <QProxyStyle>
#include <QWidget>

class PageMeasures : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        if (type == CT_TabWidget && widget && widget == pages) ++count;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    // The page control watched.
    const QWidget* pages = nullptr;
    mutable long long count = 0;
};
