#pragma once
// A query description as the query-field page lists it: the query's name and the names of its
// fields, in the query's order.

#include <QString>
#include <QStringList>

struct QUERY {
    QString name;
    QStringList fields;
};
