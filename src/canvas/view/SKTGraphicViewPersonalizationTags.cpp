#include "canvas/view/SKTGraphicView.h"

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

void SKTGraphicView::addPerson_FirstName()
{
    m_personalizationTags->addPerson_FirstName();
}

void SKTGraphicView::addPerson_LastName()
{
    m_personalizationTags->addPerson_LastName();
}

void SKTGraphicView::addPerson_CompanyName()
{
    m_personalizationTags->addPerson_CompanyName();
}

void SKTGraphicView::addPerson_Title()
{
    m_personalizationTags->addPerson_Title();
}

void SKTGraphicView::addPerson_JobTitle()
{
    m_personalizationTags->addPerson_JobTitle();
}

void SKTGraphicView::addPerson_Email()
{
    m_personalizationTags->addPerson_Email();
}

void SKTGraphicView::addPerson_Phone()
{
    m_personalizationTags->addPerson_Phone();
}

void SKTGraphicView::addPerson_Address_Street()
{
    m_personalizationTags->addPerson_Address_Street();
}

void SKTGraphicView::addPerson_Address_Country()
{
    m_personalizationTags->addPerson_Address_Country();
}

void SKTGraphicView::addPerson_Address_City()
{
    m_personalizationTags->addPerson_Address_City();
}

void SKTGraphicView::addPerson_Address_Zipcode()
{
    m_personalizationTags->addPerson_Address_Zipcode();
}

void SKTGraphicView::addPerson_Address_State()
{
    m_personalizationTags->addPerson_Address_State();
}

void SKTGraphicView::addPerson_FullAddress()
{
    m_personalizationTags->addPerson_FullAddress();
}

void SKTGraphicView::addVelkLink()
{
    m_personalizationTags->addVelkLink();
}

void SKTGraphicView::addVelkLink2()
{
    m_personalizationTags->addVelkLink2();
}

void SKTGraphicView::addVelkLink3()
{
    m_personalizationTags->addVelkLink3();
}

void SKTGraphicView::addVelkLink4()
{
    m_personalizationTags->addVelkLink4();
}
