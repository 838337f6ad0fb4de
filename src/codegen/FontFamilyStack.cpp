#include "codegen/FontFamilyStack.h"

#include "codegen/CodeText.h"
#include "platform/FontLookalikes.h"

namespace FontFamilyStack {

QString value(const QString& family, First first)
{
    const QString safe = CodeText::safeRuleText(family);
    QString written = first == First::Quoted ? QLatin1Char('"') + safe + QLatin1Char('"') : safe;
    const QStringList lookalikes = FontLookalikes::lookalikesOf(family);
    if (lookalikes.isEmpty())
        return written;
    for (const QString& lookalike : lookalikes)
        written += QStringLiteral(", \"%1\"").arg(lookalike);
    return written + QStringLiteral(", ") + FontLookalikes::genericOf(family);
}

} // namespace FontFamilyStack
