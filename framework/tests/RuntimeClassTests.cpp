// Run-time class records across module boundaries: the framework's classes, the test library's
// classes and classes of this program derived from them.
#include "TestLibrary.h"
#include <gtest/gtest.h>

// A class of the program derived from a class of the library.
class CTestCircle : public CTestShape
{
    // The DYNCREATE pair gives the class a static record with a creation function, so the class
    // must stay default-constructible.
    DECLARE_DYNCREATE(CTestCircle)
public:
    // A count no real shape has, so the creation table below can tell a circle from a bare
    // CTestShape (0) and a square (4).
    virtual int Corners() const { return -1; }
};
// The second argument must name the direct base: GetBaseClass and IsDerivedFrom follow this link.
IMPLEMENT_DYNCREATE(CTestCircle, CTestShape)

// A class that cannot be created by its record.
class CTestOnlyDynamic : public CTestShape
{
    // DYNAMIC supplies identity without a creation function: kind tests work, but
    // m_pfnCreateObject stays null and CreateObject returns null.
    DECLARE_DYNAMIC(CTestOnlyDynamic)
};
IMPLEMENT_DYNAMIC(CTestOnlyDynamic, CTestShape)

TEST(RuntimeClass, RecordsCarryNameSizeSchemaAndBase)
{
    CRuntimeClass* pCircle = RUNTIME_CLASS(CTestCircle);
    EXPECT_STREQ("CTestCircle", pCircle->m_lpszClassName);
    EXPECT_EQ((int)sizeof(CTestCircle), pCircle->m_nObjectSize);
    // 0xFFFF is the schema of a class that is not serializable; DYNCREATE sets it.
    EXPECT_EQ(0xFFFFu, pCircle->m_wSchema);
    EXPECT_NE(nullptr, pCircle->m_pfnCreateObject);
    EXPECT_EQ(RUNTIME_CLASS(CTestShape), pCircle->GetBaseClass());
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CTestShape)->GetBaseClass());
    // The null base of CObject ends the chain that every derivation walk follows.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->GetBaseClass());
    // Records are compared by address, so each class must have exactly one, whichever module asks.
    EXPECT_EQ(&CTestShape::classCTestShape, RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CTestOnlyDynamic)->m_pfnCreateObject);
}

TEST(RuntimeClass, DerivationTable)
{
    // The rows cover a direct base, an indirect one, the class itself, the reversed relation, a
    // sibling and a null base.
    struct
    {
        CRuntimeClass* pClass;
        CRuntimeClass* pBase;
        bool derived;
    } cases[] = {
        {RUNTIME_CLASS(CTestCircle), RUNTIME_CLASS(CTestShape), true},
        {RUNTIME_CLASS(CTestCircle), RUNTIME_CLASS(CObject), true},
        {RUNTIME_CLASS(CTestCircle), RUNTIME_CLASS(CTestCircle), true},
        {RUNTIME_CLASS(CTestSquare), RUNTIME_CLASS(CTestShape), true},
        {RUNTIME_CLASS(CTestShape), RUNTIME_CLASS(CTestCircle), false},
        {RUNTIME_CLASS(CTestSquare), RUNTIME_CLASS(CTestCircle), false},
        {RUNTIME_CLASS(CTestLibraryException), RUNTIME_CLASS(CException), true},
        {RUNTIME_CLASS(CFileException), RUNTIME_CLASS(CException), true},
        {RUNTIME_CLASS(CMemoryException), RUNTIME_CLASS(CSimpleException), true},
        {RUNTIME_CLASS(CStdioFile), RUNTIME_CLASS(CFile), true},
        {RUNTIME_CLASS(CSharedFile), RUNTIME_CLASS(CMemFile), true},
        {RUNTIME_CLASS(CWinApp), RUNTIME_CLASS(CCmdTarget), true},
        {RUNTIME_CLASS(CFile), RUNTIME_CLASS(CException), false},
        {RUNTIME_CLASS(CTestShape), NULL, false},
    };
    // IsDerivedFrom returns a BOOL, so it is compared with FALSE to get a bool. The message tests
    // pBase because the last row has none.
    for (const auto& c : cases)
        EXPECT_EQ(c.derived, c.pClass->IsDerivedFrom(c.pBase) != FALSE)
            << c.pClass->m_lpszClassName << " from " << (c.pBase ? c.pBase->m_lpszClassName : "NULL");
}

TEST(RuntimeClass, ObjectsKnowTheirClassOnBothSidesOfTheLibrary)
{
    CTestCircle circle;
    CTestSquare square;
    EXPECT_EQ(RUNTIME_CLASS(CTestCircle), circle.GetRuntimeClass());
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CTestCircle)));
    // The library asks the same questions of the program's object.
    EXPECT_TRUE(TestLibraryIsShape(&circle));
    // A CObject that is no shape: the library has to decide by the record and not merely by
    // getting an object.
    CFileException fileError;
    EXPECT_FALSE(TestLibraryIsShape(&fileError));

    // The dynamic cast returns the same address on a match, and null for a wrong class or a null
    // object.
    EXPECT_EQ(&circle, AfxDynamicDownCast(RUNTIME_CLASS(CTestShape), &circle));
    EXPECT_EQ(nullptr, AfxDynamicDownCast(RUNTIME_CLASS(CTestCircle), &square));
    EXPECT_EQ(nullptr, AfxDynamicDownCast(RUNTIME_CLASS(CObject), NULL));
    // Going through CObject* drops the static type, so the casts below depend on the object's own
    // record.
    CObject* pObject = &square;
    CTestShape* pShape = DYNAMIC_DOWNCAST(CTestShape, pObject);
    // Fatal on failure, because pShape is dereferenced next.
    ASSERT_EQ(&square, pShape);
    EXPECT_EQ(4, pShape->Corners());
    EXPECT_EQ(&square, STATIC_DOWNCAST(CTestSquare, pObject));
}

TEST(RuntimeClass, CreateObjectMakesTheRecordsClassInAnyModule)
{
    struct
    {
        CRuntimeClass* pClass;
        int corners;
    } cases[] = {
        {RUNTIME_CLASS(CTestCircle), -1},
        {RUNTIME_CLASS(CTestSquare), 4},
        {RUNTIME_CLASS(CTestShape), 0},
    };
    for (const auto& c : cases) {
        // The same record is used twice, called directly here and handed to the library, to show
        // that the calling module makes no difference.
        CObject* pHere = c.pClass->CreateObject();
        CObject* pThere = TestLibraryCreate(c.pClass);
        ASSERT_NE(nullptr, pHere) << c.pClass->m_lpszClassName;
        ASSERT_NE(nullptr, pThere) << c.pClass->m_lpszClassName;
        EXPECT_EQ(c.pClass, pHere->GetRuntimeClass());
        EXPECT_EQ(c.pClass, pThere->GetRuntimeClass());
        // The static_cast holds only while every row names CTestShape or a class derived from it.
        EXPECT_EQ(c.corners, static_cast<CTestShape*>(pThere)->Corners());
        // The caller owns what CreateObject returns, including the object that came through the
        // library.
        delete pHere;
        delete pThere;
    }
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CTestOnlyDynamic)->CreateObject());
}

TEST(RuntimeClass, FromNameFindsTheRecordsOfAllLoadedModules)
{
    EXPECT_EQ(RUNTIME_CLASS(CTestCircle), CRuntimeClass::FromName("CTestCircle"));
    // Names are accepted as narrow and as wide text.
    EXPECT_EQ(RUNTIME_CLASS(CTestSquare), CRuntimeClass::FromName(L"CTestSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CFileException), CRuntimeClass::FromName("CFileException"));
    // An unknown name gives null and no exception.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
    // The static overload looks the record up by name and then creates the object, which the
    // caller must delete.
    CObject* p = CRuntimeClass::CreateObject(L"CTestSquare");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CTestSquare)));
    delete p;
}
