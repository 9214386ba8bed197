#pragma once
// The label products of the gLabels label database, as card stocks. Its XML files hold one
// <Template> per product, named by brand and part number: the paper (a named size such as A4 or
// US-Letter, or size="Other" with a width and height), the label's shape and one or more
// <Layout>s (nx by ny labels from x0, y0, dx and dy apart), lengths in pt, mm, cm, in or pc (a
// bare number is points). A template with equiv="PART" is the product PART of the same brand
// under another number.
//
// Only rectangular labels are stocks; round, CD and elliptical ones are left out, and so is a
// product whose layouts do not make one grid of labels. A template that is broken (a length that
// is no length, no size or an absurd one, more than CardStock::kMaxCells labels, labels off the
// paper, an equiv that leads nowhere or in a circle) is left out as well, and its file's problem
// says so: one line a file. The XML is read without a document type: a file that declares one is
// not read, so no entity of it is ever expanded.

#include "document/CardStock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A product that is not offered, and why: for a user who searches for it.
struct LeftOutProduct {
    QString name;
    QString reason;
};

struct LabelCatalog {
    std::vector<CardStock> stocks;
    std::vector<LeftOutProduct> leftOut;
    // One line for each file that could not be read, or some of whose templates are broken,
    // naming the file.
    QStringList problems;
};

namespace LabelTemplates {

// Larger than any file of the database (the largest holds some 95 KB, a few hundred products)
// by ten times, and still read in a few milliseconds: a file beyond it is not a label database.
constexpr qint64 kMaxFileBytes = 1024 * 1024;
// The longest chain of equivalents followed; the database's are one step long.
constexpr int kMaxEquivSteps = 16;

// The templates of one file's bytes; name is the file's, for the problems.
LabelCatalog Parse(const QByteArray& xml, const QString& name);
// Every *.xml file of the folders, and the user's *.template files, in order: where two files
// name one product, the first one's is kept.
LabelCatalog ReadFolders(const QStringList& folders);
// The folders of installed label databases: the user's own (~/.config/libglabels/templates),
// then libglabels-3.0/templates in every system data folder.
QStringList InstalledFolders();
// The installed database, read the first time it is asked for and kept for the run.
const LabelCatalog& Installed();
// The catalog's problems in one line, for a status bar or a warning: "the label database: FILE:
// ... (and 2 more files with problems)"; empty when every file read well. The database is other
// programs' data, which the user seldom can mend: one line says it, whatever the count.
QString ProblemSummary(const LabelCatalog& catalog);

}  // namespace LabelTemplates
