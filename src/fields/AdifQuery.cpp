/*
 * Lists the logs' own field names first, then those common names not yet among them.
 */
#include "AdifQuery.h"

#include "ComputedControl.h"
#include "qso/Qsos.h"

QUERY AdifQuery(const Qsos& qsos)
{
    QUERY query{QString::fromLatin1(FieldControl::kAdifQuery), qsos.FieldNames()};
    for (const QString& name : AdifFieldNames::Common())
        if (!query.fields.contains(name))
            query.fields.append(name);
    return query;
}
