/*
 * Adds personalisation tags and links to the canvas through the object held in
 * m_personalizationTags. The calls fall into two groups: those given a point pass it on and touch
 * nothing else, while those without one first open a placement scope on m_placement and hold it
 * for the length of the call. A new command belongs to one group or the other according to whether
 * its caller can supply a position.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/factories/PersonalizationTags.h"

// ---- Personalisation tags and badges

PersonalizationTags& SKTGraphicView::personalizationTags()
{
    return *m_personalizationTags;
}

void SKTGraphicView::addPersonalizationTag(const QString& tag, const QPointF& point)
{
    m_personalizationTags->addPersonalizationTag(tag, point);
}

// The point comes from the caller, so no scope is opened; addPerson_FullAddress is the counterpart
// without a point.
void SKTGraphicView::addFullAddress_drag(const QPointF& point)
{
    m_personalizationTags->addFullAddress_drag(point);
}

void SKTGraphicView::addVelkLink_drag(const QPointF& point)
{
    m_personalizationTags->addVelkLink_drag(point);
}

void SKTGraphicView::addIndividual_drag(const QPointF& point)
{
    m_personalizationTags->addIndividual_drag(point);
}

// Locals are destroyed when the function exits, so the scope also ends if the forwarded call
// throws. The other commands without a point follow the same pattern.
void SKTGraphicView::addPerson_FirstName()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_FirstName();
}

void SKTGraphicView::addPerson_LastName()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_LastName();
}

void SKTGraphicView::addPerson_CompanyName()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_CompanyName();
}

void SKTGraphicView::addPerson_Title()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Title();
}

void SKTGraphicView::addPerson_JobTitle()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_JobTitle();
}

void SKTGraphicView::addPerson_Email()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Email();
}

void SKTGraphicView::addPerson_Phone()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Phone();
}

void SKTGraphicView::addPerson_Address_Street()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Address_Street();
}

void SKTGraphicView::addPerson_Address_Country()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Address_Country();
}

void SKTGraphicView::addPerson_Address_City()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Address_City();
}

void SKTGraphicView::addPerson_Address_Zipcode()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Address_Zipcode();
}

void SKTGraphicView::addPerson_Address_State()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_Address_State();
}

// Has its own entry in m_personalizationTags and is not put together here from the street, city
// and other address commands.
void SKTGraphicView::addPerson_FullAddress()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addPerson_FullAddress();
}

void SKTGraphicView::addVelkLink()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addVelkLink();
}

// Each numbered link command calls its own namesake, so a change to addVelkLink does not reach the
// numbered ones through this class.
void SKTGraphicView::addVelkLink2()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addVelkLink2();
}

void SKTGraphicView::addVelkLink3()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addVelkLink3();
}

void SKTGraphicView::addVelkLink4()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_personalizationTags->addVelkLink4();
}
