#pragma once

#include <QPointF>
#include <QString>

class CanvasContext;
class CanvasImages;
class ObjectFactory;

// Text boxes holding the placeholders that a personalised print or mailing replaces with each contact's
// values, and the ready-made groups of a picture with text: the badges that link to the maker's site and
// the profile card.
class PersonalizationTags {
public:
    PersonalizationTags(CanvasContext& canvas, ObjectFactory& factory, CanvasImages& images);

    // ---- Tags: a text box holding the tag, its own group, 55 right of and 10 below the point. The menu's
    // tags go 100 right of and 100 below the top left of the part of the page in view, the address block at
    // 10, 10 from it.
    void addPersonalizationTag(const QString& tag, const QPointF& point);
    void addFullAddress_drag(const QPointF& point);
    void addPerson_FirstName();
    void addPerson_LastName();
    void addPerson_CompanyName();
    void addPerson_Title();
    void addPerson_JobTitle();
    void addPerson_Email();
    void addPerson_Phone();
    void addPerson_Address_Street();
    void addPerson_Address_Country();
    void addPerson_Address_City();
    void addPerson_Address_Zipcode();
    void addPerson_Address_State();
    void addPerson_FullAddress();

    // ---- Badges, the menu's at the insertion point, and the profile card
    void addVelkLink_drag(const QPointF& point);
    void addVelkLink();
    void addVelkLink2();
    void addVelkLink3();
    void addVelkLink4();
    void addIndividual_drag(const QPointF& point);

private:
    void addTagInView(const char* tag);
    // The badge of the index in the table of badges, its picture's top left at the point.
    void addBadgeAt(int badge, const QPointF& point);

    CanvasContext& m_canvas;
    ObjectFactory& m_factory;
    CanvasImages& m_images;
};
