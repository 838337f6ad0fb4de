/*
 * Walks the product's template list in order and takes the first entry that agrees in description,
 * brand and number.
 */
#include "profile/print/TemplatePaper.h"

#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/ProductProfile.h"
#include "profile/print/LabelHelper.h"

namespace DataCentre {

QString paperOfTemplate(const LabelTemplateHelper& entry, const LabelHelper& sheet)
{
    for (const std::shared_ptr<LabelTemplateHelper>& listed : profile().printTemplateList) {
        // A null entry, or a match with an empty paper, is passed over, so a later duplicate can
        // still answer.
        if (listed && listed->templateDescription() == entry.templateDescription() &&
            listed->brand() == entry.brand() && listed->templateNumber() == entry.templateNumber() &&
            !listed->paperSize().isEmpty())
            return listed->paperSize();
    }
    return sheet.paperSize();
}

} // namespace DataCentre
