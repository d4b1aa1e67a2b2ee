#pragma once

// A large order as a user makes it, by pressing the calculators: of every ten lines six rectangular
// ducts A x B x 2500 of their own sizes with bus-bar flanges on both ends, three round ducts d 250 of
// their own lengths and one goods line at its own typed price, so that no two lines merge. Or, as
// goods-heavy: every other line such a duct and every other one a goods line of the one item at a typed
// price that two lines in a row share, so that half the goods lines merge into the one before. The main
// window has its documents and the orders' windows, the templates and counter files of the default
// Data folder, a client to make the offers to and an operator who sends. Or rectangular ducts alone.
#include "app/login_window.h"
#include "bench_window.h"
#include "db/databases.h"
#include "documents/column_choice.h"
#include "db/password.h"
#include "documents/documents.h"
#include "documents/organisation_dialog.h"
#include "estimate/estimate_grid.h"
#include "orders/orders.h"
#include "orders/send_to_base.h"
#include "documents/preparation.h"

#include <map>
#include <memory>

struct PressedEstimate : BenchWindow {
    // Standard: of every ten lines six rectangular ducts, three round ducts and a goods line; HalfGoods:
    // every other line a goods line of one item at typed prices; Ducts: rectangular ducts alone.
    enum class Mix { Standard, HalfGoods, Ducts };
    std::unique_ptr<documents::Documents> docs;
    // Whether the organisation dialog asks for the graphic appendix.
    bool appendix = false;
    int lines = 0;

    PressedEstimate()
    {
        const QDir source(QStringLiteral(STAVLO_DATA));
        for (const QString& f : source.entryList(QDir::Files)) QFile::copy(source.filePath(f), dir.filePath(QStringLiteral("Data/") + f));
        docs = documents::installDocuments(*window);
        orders::installOrders(*window, *calculators);
        db::Databases& dbs = *window->databases();
        dbs.exec(db::Base::ViDuvo, QStringLiteral("INSERT INTO stClient (id, stName, stNameFull, Adress) VALUES (20, 'Вентмонтаж', "
                                                  "'ООО \"Вентмонтаж\"', 'г. Тверь, ул. Лесная, 5')"));
        dbs.exec(db::Base::ViDuvo,
                 QStringLiteral("INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES (7, 'Петров', 'Иван', ?, 3, ?)"),
                 {db::hashPassword(QStringLiteral("Пароль1")), false});
        dbs.exec(db::Base::TovarBase, QStringLiteral("INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (900, 'Вентиляторы', 3)"));
        dbs.exec(db::Base::TovarBase,
                 QStringLiteral("INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat,"
                                " idK, idEdIz) VALUES (90000, 'Вентилятор канальный', 1000, 800, 5, 0.01, 9001, 'V-1', 900, 1)"));
        window->loginWindow().combo(QStringLiteral("sDBLookupComboBox1")).setText(QStringLiteral("Иванов"));
        window->edit(QStringLiteral("sEdit506")).setText(QStringLiteral("20"));
        // The reports that only the menu rights show.
        for (const char* item : {"G1", "N25", "N30"}) window->menuItem(QLatin1String(item)).setVisible(true);
        window->showModal = [this](forms::Form& f) {
            if (auto* d = dynamic_cast<documents::OrganisationDialog*>(&f)) {
                d->check(QStringLiteral("CheckForGrafPril")).setChecked(appendix);
                d->button(QStringLiteral("sButton1")).click();
            } else if (auto* send = dynamic_cast<orders::SendToBaseForm*>(&f)) {
                forms::ComboBox& who = send->combo(QStringLiteral("sComboBox1"));
                who.setItemIndex(static_cast<int>(who.items().indexOf(QStringLiteral("Петров, Иван"))));
                send->edit(QStringLiteral("PasEd")).setText(QStringLiteral("Пароль1"));
                send->memo(QStringLiteral("sMemo1")).setLines({QStringLiteral("Срочно")});
                send->button(QStringLiteral("OKButton")).click();
            }
        };
    }

    void type(const char* name, const QString& value) const { window->edit(QLatin1String(name)).setText(value); }

    // "Отправить в Excel" in an access mode (the column export in the limited one, the price analysis in
    // the full one), its window of columns left as it opens.
    void exportColumns(const QString& mode) const
    {
        window->session().accessMode = mode;
        window->runCommand([&] { window->menuItem(QStringLiteral("N37")).onClick(); });
        auto& columns = dynamic_cast<documents::ColumnChoiceWindow&>(window->window(QStringLiteral("TForm9")));
        columns.button(QStringLiteral("sButton1")).click();
        window->session().accessMode = app::kFullMode;
    }

    // The n-th rectangular duct of an estimate: no two are of the same sizes.
    void pressRectangularDuct(int n) const
    {
        type("LabeledEdit1", QString::number(200 + 10 * (n % 100)));
        type("LabeledEdit2", QString::number(100 + 10 * (n / 100)));
        type("LabeledEdit3", QStringLiteral("2500"));
        type("LabeledEdit144", QStringLiteral("2"));
        window->button(QStringLiteral("Button1")).click();
    }
    void goods(int price)
    {
        type("IdSpisTov", QStringLiteral("90000"));
        type("sEdit534", QString::number(price));
        type("sEdit533", QStringLiteral("3"));
        window->button(QStringLiteral("sButton87")).click();
    }

    void fill(int count, Mix mix)
    {
        lines = count;
        if (mix == Mix::Ducts) {
            for (int n = 0; n < count; ++n) pressRectangularDuct(n);
            return;
        }
        if (mix == Mix::HalfGoods) {
            for (int i = 0; i < count; ++i) {
                if (i % 2 == 0) pressRectangularDuct(i / 2);
                else goods(1000 + i / 4);
            }
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int kind = i % 10, k = i / 10;
            if (kind < 6) {
                pressRectangularDuct(6 * k + kind);
            } else if (kind < 9) {
                const int n = 3 * k + kind - 6;
                type("Edit1", QStringLiteral("250"));
                type("Edit5", QString::number(500 + n));
                type("sEdit95", QStringLiteral("1"));
                window->button(QStringLiteral("BitBtn1")).click();
            } else {
                goods(1000 + k);
            }
        }
    }

    // The estimate of that many lines, pressed once for the whole run of the program.
    static PressedEstimate& of(int count, Mix mix = Mix::Standard)
    {
        auto& e = made()[{count, mix}];
        if (!e) {
            e = std::make_unique<PressedEstimate>();
            e->fill(count, mix);
        }
        return *e;
    }
    static PressedEstimate& ofDucts(int count) { return of(count, Mix::Ducts); }
    // The estimates go while the application object that their databases want is still there.
    static void forgetAll() { made().clear(); }

private:
    using Made = std::map<std::pair<int, Mix>, std::unique_ptr<PressedEstimate>>;
    static Made& made()
    {
        static Made estimates;
        return estimates;
    }
};
