/*
 * Builds, once, the list of named formula texts that the pipeline tests parse, measure and draw. A
 * fixed table of hand-written formulas comes first, followed by generated families. Each generator
 * turns a size n into one formula text, and AddFamily runs it over an inclusive range of n, naming
 * each result "family n". TypicalFormulas builds the list on its first call and afterwards returns
 * the same static vector, so the reference it hands out stays valid until the program ends.
 */
#include "typicalformulas.h"

#include <QStringList>

namespace qv::test {

namespace {

// Both fields are UTF-8 literals that Build converts to QString; some texts hold Cyrillic, so the
// conversion must stay UTF-8 and not Latin-1.
struct HandFormula {
    const char *name;
    const char *text;
};

// Names here must not clash with each other or with the generated "family n" names, because the
// pipeline test requires every name to be unique and the whole list to hold at least 200 entries.
const HandFormula kHand[] = {
    {"variable", "x"},
    {"linear", "y=k*x+b"},
    {"quadratic", "a*x^2+b*x+c=0"},
    {"roots of quadratic", "x1,2=(-b+-Sqrt(b^2-4*a*c))/(2*a)"},
    {"discriminant", "D=b^2-4*a*c"},
    {"pythagoras", "c^2=a^2+b^2"},
    {"circle area", "S=pi*r^2"},
    {"circle length", "L=2*pi*R"},
    {"sphere volume", "V=4/3*pi*R^3"},
    {"einstein", "E=m*c^2"},
    {"newton", "F=m*a"},
    {"gravitation", "F=G*m1*m2/r^2"},
    {"kinetic energy", "E=m*v^2/2"},
    {"ohm", "I=U/R"},
    {"power", "P=U*I=I^2*R=U^2/R"},
    {"coulomb", "F=1/(4*pi*epsilon0)*|q1|*|q2|/r^2"},
    {"wave", "lambda=v/nu"},
    {"ideal gas", "p*V=nu*R*T"},
    {"planck", "E=Plank*omega"},
    {"uncertainty", "Delta(x)*Delta(p)>=Plank/2"},
    {"sum of squares", "Summa(k^2,k=1,n)=n*(n+1)*(2*n+1)/6"},
    {"geometric series", "Summa(q^k,k=0,Inf)=1/(1-q)"},
    {"exponential series", "e^x=Summa(x^k/Fact(k),k=0,Inf)"},
    {"taylor", "f(x)=Summa(At(DiffRF(f,x,k),x=a)/Fact(k)*(x-a)^k,k=0,Inf)"},
    {"product", "Prod(a_i,i=1,n)"},
    {"factorial product", "n!=Prod(k,k=1,n)"},
    {"definite integral", "Int(f(x)*Diff(x),a,b)=F(b)-F(a)"},
    {"gauss integral", "Int(e^(-x^2)*Diff(x),-Inf,Inf)=Sqrt(pi)"},
    {"double integral", "IntM(2,f(x,y)*Diff(x)*Diff(y),D)"},
    {"triple integral", "IntM(3,rho*Diff(V),Omega)"},
    {"unstated integral", "IntM(0,f*Diff(x),Omega)"},
    {"contour integral", "Circ(E*Diff(l),L)=-DiffRF(Phi,t)"},
    {"limit", "Lim(x->0,sin(x)/x)=1"},
    {"limit e", "Lim(n->Inf,(1+1/n)^n)=e"},
    {"limit forced", "Lim!(x->a,f(x)+g(x))"},
    {"derivative", "DiffRF(y,x)=Strokes(y)"},
    {"second derivative", "DiffRF(y,x,2)+omega^2*y=0"},
    {"partial derivative", "PDiffRF(u,t)=a^2*PDiffRF(u,x,2)"},
    {"differential", "Diff(y)=Strokes(f)*(x)*Diff(x)"},
    {"operator", "DiffR(x)*(x^2)=2*x"},
    {"laplace", "Nabla^2*phi=0"},
    {"gradient", "Nabla(f)"},
    {"value at", "At(DiffRF(f,x),x=x0)"},
    {"logarithm", "Log(a,b*c)=Log(a,b)+Log(a,c)"},
    {"natural log", "ln(x*y)=ln(x)+ln(y)"},
    {"trig identity", "sin(x)^2+cos(x)^2=1"},
    {"double angle", "sin(2*alpha)=2*sin(alpha)*cos(alpha)"},
    {"tangent", "tg(x)=sin(x)/cos(x)"},
    {"euler", "e^(i*phi)=cos(phi)+i*sin(phi)"},
    {"cube root", "Root(3,x^2+1)"},
    {"nested root", "Sqrt(1+Sqrt(1+Sqrt(1+x)))"},
    {"abs", "|x-a|<epsilon"},
    {"abs keyword", "Abs(x+y)<=Abs(x)+Abs(y)"},
    {"vectors", "_a*.(_b*+_c)"},
    {"vector sum", "Vect(AB)+Vect(BC)=Vect(AC)"},
    {"mean", "Line(x)=1/n*Summa(x_i,i=1,n)"},
    {"hat", "Cap(x)=E*(x)"},
    {"tilde", "Tilde(f)"},
    {"dots", "Points(x,2)+omega^2*x=0"},
    {"primes", "y``+y`=0"},
    {"indices", "a_(i+1)=a_i+d"},
    {"both scripts", "x_i^2"},
    {"power of sum", "(a+b)^2=a^2+2*a*b+b^2"},
    {"cube of difference", "(a-b)^3=a^3-3*a^2*b+3*a*b^2-b^3"},
    {"fraction sum", "1/a+1/b=(a+b)/(a*b)"},
    {"nested fraction", "1/(1+1/(1+1/x))"},
    {"inline fraction", "a//b"},
    {"ratio signs", "a/+b*+c*.d"},
    {"relations", "a<>b, a>=c, a<=d, a==e, a~~f"},
    {"much less", "x<<1, y>>1"},
    {"sim", "a>~b, c<~d, e=~f"},
    {"plus minus", "x=a+-b"},
    {"minus plus", "-+x"},
    {"parallel", "a parallel b"},
    {"perpendicular", "AB perpendicular CD"},
    {"angle", "Angle(ABC)=90"},
    {"greek lower", "alpha+beta+gamma+delta"},
    {"greek upper", "Gamma*Delta*Theta*Lambda*Xi*Pi*Sigma*Phi*Psi*Omega"},
    {"cyrillic", "скорость=путь/время"},
    {"text", "String(при x>0)"},
    {"quoted text", "f(x)=String(\"если \"\"x\"\" > 0\")"},
    {"set", "{x_1, x_2, ..., x_n}"},
    {"interval", "[a, b]"},
    {"forced brackets", "!(x)+f!(y)"},
    {"matrix 2x2", "Matrix(2,2,a,b,c,d)"},
    {"determinant", "|Matrix(2,2,a,b,c,d)|=a*d-b*c"},
    {"matrix 3x3", "Brackets((),Matrix(3,3,1,0,0,0,1,0,0,0,1))"},
    {"column", "StandC(a,b+c,d)"},
    {"left column", "StandL(x=1,y=22,z=333)"},
    {"right column", "StandR(1,22,333)"},
    {"system", "System(x+y=5,x-y=1)"},
    {"system of three", "System(a_11*x+a_12*y=b_1,a_21*x+a_22*y=b_2,x>0)"},
    {"cases", "|x|=Case(x,x>=0,-x,x<0)"},
    {"sign function", "sgn(x)=Case(1,x>0,0,x=0,-1,x<0)"},
    {"brackets keyword", "Brackets([),0<=x<1)"},
    {"number format", "Num(6.02214076e23)*mol^-1"},
    {"number precision", "Num(3.14159265,6,5)"},
    {"exponent form", "#12000"},
    {"symbol", "Symbol(8721)"},
    {"space", "a*Space(10)*b"},
    {"comma", "f(x*Comma(2)*y)"},
    {"ellipsis", "a_1+a_2+...+a_n"},
    {"function head", "Func(f^-1,y)"},
    {"generic with index", "f1(x)+f2(x)"},
    {"indexed function power", "f(x)^2+g(x)`"},
    {"const", "C=Const*x"},
    {"infinity", "x->Inf"},
    {"empty", "Line(Empty)"},
    {"asterisk", "f*Asterix"},
    {"plambda", "plambda*c"},
    {"factorial", "C(n,k)=n!/(k!*(n-k)!)"},
    {"binomial", "(a+b)^n=Summa(C(n,k)*a^(n-k)*b^k,k=0,n)"},
    {"fourier", "f(x)=a0/2+Summa(a_n*cos(n*x)+b_n*sin(n*x),n=1,Inf)"},
    {"normal", "f(x)=1/(sigma*Sqrt(2*pi))*e^(-(x-mu)^2/(2*sigma^2))"},
    {"schrodinger", "i*Plank*PDiffRF(psi,t)=-Plank^2/(2*m)*Nabla^2*psi+U*psi"},
    {"maxwell", "Circ(Vect(B)*Diff(Vect(l)),L)=mu0*I"},
    {"nested sums", "Summa(Summa(a_ij,j=1,m),i=1,n)"},
    {"list joiner", "a & b & c"},
};

// The pattern uses %1 twice, so both places take k: n=2 gives "P(x)=a0+a1*x^1+a2*x^2".
QString Polynomial(int n)
{
    QString s = QStringLiteral("P(x)=a0");
    for (int k = 1; k <= n; ++k)
        s += QStringLiteral("+a%1*x^%1").arg(k);
    return s;
}

// Each step wraps the text built so far, so the first x ends up innermost: depth 2 gives
// "1/(1+1/(1+x))", one more bracket and fraction level per step.
QString ContinuedFraction(int depth)
{
    QString s = QStringLiteral("x");
    for (int k = 0; k < depth; ++k)
        s = QStringLiteral("1/(1+%1)").arg(s);
    return s;
}

// Depth 3 gives the same text as the hand-written "nested root" entry, but it is named "nested
// root 3", so the two names stay distinct.
QString NestedRoot(int depth)
{
    QString s = QStringLiteral("x");
    for (int k = 0; k < depth; ++k)
        s = QStringLiteral("Sqrt(1+%1)").arg(s);
    return s;
}

// The sizes are written without a trailing comma, because every entry brings its own leading
// comma; n=2 gives "E=Brackets((),Matrix(2,2,1,0,0,1))", with ones only where row equals column.
QString IdentityMatrix(int n)
{
    QString s = QStringLiteral("E=Brackets((),Matrix(%1,%1").arg(n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            s += r == c ? QStringLiteral(",1") : QStringLiteral(",0");
    }
    return s + QStringLiteral("))");
}

// The two-digit index is bracketed, "a_(12)", so that both digits fall inside the subscript. The
// chained arg calls fill %1 with r and then both %2 with c, so n=2 gives
// "System(a_(11)*x_1+a_(12)*x_2=b_1,a_(21)*x_1+a_(22)*x_2=b_2)".
QString LinearSystem(int n)
{
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
        QStringList terms;
        for (int c = 1; c <= n; ++c)
            terms << QStringLiteral("a_(%1%2)*x_%2").arg(r).arg(c);
        rows << terms.join(u'+') + QStringLiteral("=b_%1").arg(r);
    }
    return QStringLiteral("System(") + rows.join(u',') + u')';
}

// Terms start at k=1, so n=3 gives "H_3=1/1+1/2+1/3"; each term is a separate fraction joined by
// plus signs.
QString HarmonicSum(int n)
{
    QStringList terms;
    for (int k = 1; k <= n; ++k)
        terms << QStringLiteral("1/%1").arg(k);
    return QStringLiteral("H_%1=").arg(n) + terms.join(u'+');
}

// Scripts are appended flat rather than bracketed, so n=2 gives "x^a0^a1" and the parser alone
// decides how the chain is grouped.
QString PowerTower(int n)
{
    QString s = QStringLiteral("x");
    for (int k = 0; k < n; ++k)
        s += QStringLiteral("^a%1").arg(k);
    return s;
}

// Both from and to are included, so the range 2 to 10 gives nine entries, named "identity matrix
// 2" through "identity matrix 10".
void AddFamily(std::vector<NamedFormula> &list, const QString &name, int from, int to, QString (*make)(int))
{
    for (int n = from; n <= to; ++n)
        list.push_back({QStringLiteral("%1 %2").arg(name).arg(n), make(n)});
}

// The hand table comes first, then the families in call order; the families add 120 texts:
// 30+20+15+9+7+29+10.
std::vector<NamedFormula> Build()
{
    std::vector<NamedFormula> list;
    for (const HandFormula &f : kHand)
        list.push_back({QString::fromUtf8(f.name), QString::fromUtf8(f.text)});
    AddFamily(list, QStringLiteral("polynomial"), 1, 30, Polynomial);
    AddFamily(list, QStringLiteral("continued fraction"), 1, 20, ContinuedFraction);
    AddFamily(list, QStringLiteral("nested root"), 1, 15, NestedRoot);
    AddFamily(list, QStringLiteral("identity matrix"), 2, 10, IdentityMatrix);
    AddFamily(list, QStringLiteral("linear system"), 2, 8, LinearSystem);
    AddFamily(list, QStringLiteral("harmonic sum"), 2, 30, HarmonicSum);
    AddFamily(list, QStringLiteral("power tower"), 1, 10, PowerTower);
    return list;
}

} // namespace

const std::vector<NamedFormula> &TypicalFormulas()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls reuse the vector without rebuilding it.
    static const std::vector<NamedFormula> list = Build();
    return list;
}

} // namespace qv::test
