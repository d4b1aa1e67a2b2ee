#pragma once

#include "office/package.h"

#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

namespace office {

class Relationships;

// The 32-bit key of Word's older formats as eight hexadecimal digits, low byte first, which Word
// hashes in place of the password itself.
QString WordPasswordKey(const QString& password);

// A Word document (.docx) opened from a template: the tables, cells and pictures that the
// documents fill, the protection, and saving under a new name. Tables are counted in the order
// they stand in the body; tables, rows and columns are numbered from 1.
class WordDocument {
public:
    // Opens the template (or a document); throws office::Error when it cannot be read.
    static WordDocument open(const QString& path);
    WordDocument(WordDocument&&) noexcept;
    WordDocument& operator=(WordDocument&&) noexcept;
    ~WordDocument();

    int tableCount() const;
    int rowCount(int table) const;
    int columnCount(int table, int row) const;
    // Appends a row at the end of the table laid out like its last row (or the given row), with
    // empty cells.
    void addRow(int table, int modelRow = 0);
    // Marks the table's first rows as its header rows, which the word processors print again at the
    // top of every page the table goes on to.
    void repeatHeaderRows(int table, int count);
    // How many rows from the table's top are marked so.
    int headerRowCount(int table) const;
    // The table's rows from the row on and everything after the table, to the end of the body, print on
    // one page, as far as they fit on one: each of their paragraphs but the body's last keeps with the
    // next (the word processors move a row whose paragraphs keep with the next along with what follows).
    void keepToEnd(int table, int row);
    // Widens the column, where its cells are narrower, so that the text fits on one line in them at
    // the document's font (digits and letters of Arial, or narrower faces), taking the width from the
    // next column; the table keeps its width.
    void fitColumnToText(int table, int column, const QString& text);
    // The column's width in the table's grid, twips.
    int columnWidth(int table, int column) const;
    // The cell's text replaces what it held; its paragraph and character look stay. A line break
    // in the text becomes a line break in the cell. A missing table or cell throws office::Error.
    void setCellText(int table, int row, int column, const QString& text);
    QString cellText(int table, int row, int column) const;
    // Puts a picture into the cell, scaled to fit a third of a page's width. Throws office::Error
    // when the file cannot be read as a picture. A picture file put into the document before is
    // stored in it once and shown again.
    void addPicture(int table, int row, int column, const QString& imagePath);
    // Pictures the document holds.
    int pictureCount() const;
    // Protects the document so that only form fields can be edited. Only a salted hash of the
    // password is stored in the file.
    void protectForms(const QString& password);
    // The protection kind written ("forms"), empty when the document is not protected.
    QString protection() const;
    // The protection's stored hash and salt (base64), to check a password against.
    bool checkPassword(const QString& password) const;
    // Saves as a Word document at the path (through a temporary file).
    void saveAs(const QString& path);
    // The text of the whole body, paragraphs separated by line breaks (for tests and previews).
    QString text() const;
    // The parts as opened or last saved.
    const Package& package() const { return m_package; }

private:
    WordDocument();
    pugi::xml_node table(int table) const;
    std::vector<pugi::xml_node>& rows(int table) const;
    pugi::xml_node cell(int table, int row, int column) const;

    Package m_package;
    std::unique_ptr<pugi::xml_document> m_doc;
    std::unique_ptr<pugi::xml_document> m_settings;
    // The rows of each table looked at, kept in step as rows are added: the documents fill a table
    // line by line, and finding a row by walking the whole table each time grew with the square of
    // the lines.
    mutable std::map<int, std::vector<pugi::xml_node>> m_rows;
    std::string m_docPart;
    // What the pictures need, kept from one to the next (an appendix puts one into every line): the
    // document's relationships, the extensions the content types know, the media parts and the
    // drawings counted once, and each picture file as it was stored (its relationship and size).
    struct StoredPicture {
        std::string relationship;
        std::string extension;
        QSize size;
    };
    std::unique_ptr<Relationships> m_relationships;
    std::set<std::string> m_knownExtensions;
    int m_mediaParts = -1;
    mutable int m_drawings = -1;
    std::map<QString, StoredPicture> m_stored;
};

}  // namespace office
