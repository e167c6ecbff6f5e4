/*
 * Builds a letter table from a fixed alphabet and two switches, and answers lookups by index from
 * it. Each switch rebuilds the table, so an index can mean another letter afterwards.
 */
#include "shared/text/abc.h"

namespace {

const QStringList& teljes_ábécé()
{
    static const QStringList betűk =
        QString::fromUtf8("a,á,b,c,cs,d,dz,dzs,e,é,f,g,gy,h,i,í,j,k,l,ly,m,n,ny,o,ó,ö,ő,p,q,r,s,sz,t,ty,u,ú,ü,ű,v,w,x,y,z,zs")
            .split(u',');
    return betűk;
}

bool idegen_betű(const QString& betű)
{
    // Whole entries are compared, so gy, ly, ny and ty stay when y goes.
    return betű == u"q" || betű == u"w" || betű == u"x" || betű == u"y";
}

} // namespace

abc::abc() { betűsor_épít(); }

void abc::nagybetűk_is(bool igen_nem)
{
    m_nagybetűk_is = igen_nem;
    betűsor_épít();
}

void abc::qwxy_is(bool igen_nem)
{
    m_qwxy_is = igen_nem;
    betűsor_épít();
}

void abc::betűsor_épít()
{
    m_betűk.clear();
    for (const QString& betű : teljes_ábécé()) {
        if (m_qwxy_is || !idegen_betű(betű))
            m_betűk << betű;
    }
    if (m_nagybetűk_is) {
        // The size is taken first because the loop appends to the list it reads; "dzs" gives
        // "Dzs", n places further on.
        const qsizetype n = m_betűk.size();
        for (qsizetype k = 0; k < n; ++k)
            m_betűk << m_betűk.at(k).left(1).toUpper() + m_betűk.at(k).mid(1);
    }
}

Variant abc::érték(int ident) const
{
    if (ident < 0 || ident >= m_betűk.size())
        return Variant();
    return m_betűk.at(ident);
}

bool abc::magánhangzó_e(int ident) const
{
    if (ident < 0 || ident >= m_betűk.size())
        return false;
    return QString::fromUtf8("aáeéiíoóöőuúüű").contains(m_betűk.at(ident).toLower());
}

// 87 with both switches on, 39 with both off.
int abc::uboundbetű() const { return static_cast<int>(m_betűk.size()) - 1; }
