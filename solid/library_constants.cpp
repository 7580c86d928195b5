#include "solid/library_constants.h"

#include <cstdlib>

namespace solid {

namespace {

// Irrational values to 30 digits, so that the compiler rounds each correctly to the 64-bit mantissa.
constexpr std::array<kernel::Real, kLibraryConstantCount> MakeLibraryConstantTable() {
  std::array<kernel::Real, kLibraryConstantCount> t{};
  // clang-format off
  t[0] = 0.0L;  // zero
  t[1] = 1.41421356237309504880168872421L;  // sqrt 2
  t[2] = 1.4013L;  // placement of the regular dodecahedron
  t[3] = 1.30901699437494742410229341718L;  // ((3/4) + (1/4)*sqrt(5)); regular dodecahedron
  t[4] = 0.809016994374947424102293417183L;  // ((1/4) + (1/4)*sqrt(5)); regular dodecahedron
  t[5] = 0.9511L;  // placement of the regular icosahedron
  t[6] = 2.4781L;  // placement of the truncated icosahedron
  t[7] = 2.42705098312484227230688025155L;  // ((3/4) + (3/4)*sqrt(5)); truncated icosahedron
  t[8] = 2.11803398874989484820458683437L;  // (1 + (1/2)*sqrt(5)); truncated icosahedron
  t[9] = 1.80901699437494742410229341718L;  // ((5/4) + (1/4)*sqrt(5)); truncated icosahedron
  t[10] = 0.262865556059566803012834542424L;  // sqrt(((1/8) + (-1/40)*sqrt(5))); icosidodecahedron
  t[11] = 1.37638192047117353820720958191L;  // sqrt((1 + (2/5)*sqrt(5))); icosidodecahedron
  t[12] = 0.850650808352039932181540497063L;  // sqrt(((1/2) + (1/10)*sqrt(5))); icosidodecahedron
  t[13] = 0.688190960235586769103604790955L;  // sqrt(((1/4) + (1/10)*sqrt(5))); icosidodecahedron
  t[14] = 1.11351636441160673519437503949L;  // sqrt(((5/8) + (11/40)*sqrt(5))); icosidodecahedron
  t[15] = 0.425325404176019966090770248532L;  // sqrt(((1/8) + (1/40)*sqrt(5))); icosidodecahedron
  t[16] = 0.951056516295153572116439333379L;  // sqrt(((5/8) + (1/8)*sqrt(5))); icosidodecahedron
  t[17] = 1.53884176858762670128514528802L;  // sqrt(((5/4) + (1/2)*sqrt(5))); icosidodecahedron
  t[18] = 2.233L;  // placement of the rhombicosidodecahedron
  t[19] = 1.3438L;  // placement of the snub cuboctahedron
  t[20] = 0.866025403784438646763723170753L;  // sqrt 3 / 2
  t[21] = 0.5L;  // 1/2
  t[22] = 0.707106781186547524400844362105L;  // sqrt 2 / 2
  t[23] = 1.0L;  // 1
  t[24] = 0.337753973813752352137532245165L;  // snub cuboctahedron
  t[25] = 1.61803398874989484820458683437L;  // golden ratio
  t[26] = 0.62122641055658531169250095449L;  // snub cuboctahedron
  t[27] = 1.14261350892596209347948408672L;  // snub cuboctahedron
  t[28] = 1.5812L;  // placement of the truncated octahedron
  t[29] = 1.7789L;  // placement of the truncated cube
  t[30] = 1.2071067811865475244008443621L;  // ((4+sqrt(32))/8); truncated cube
  t[31] = 2.9695L;  // placement of the truncated dodecahedron
  t[32] = 2.92705098312484227230688025155L;  // ((5/4) + (3/4)*sqrt(5)); truncated dodecahedron
  t[33] = 2.61803398874989484820458683437L;  // ((3/2) + (1/2)*sqrt(5)); truncated dodecahedron
  t[34] = 2.1559L;  // placement of the snub icosidodecahedron
  t[35] = 0.330921024729844230963655269187L;  // snub icosidodecahedron
  t[36] = 0.374821658114562295266609516608L;  // snub icosidodecahedron
  t[37] = 2.09705383525208799240395905235L;  // snub icosidodecahedron
  t[38] = 0.643029605914072573107464141441L;  // snub icosidodecahedron
  t[39] = 0.567715369466921317374872062669L;  // snub icosidodecahedron
  t[40] = 1.97783896542021867236841272616L;  // snub icosidodecahedron
  t[41] = 1.24950378846302719500774109632L;  // snub icosidodecahedron
  t[42] = 0.192893711352359022108262546061L;  // snub icosidodecahedron
  t[43] = 1.74618644098582634573474528789L;  // snub icosidodecahedron
  t[44] = 0.84755004678906079739621795603L;  // snub icosidodecahedron
  t[45] = 1.10315683507175377262728114645L;  // snub icosidodecahedron
  t[46] = 0.6764447647281682L;  // placement of the regular tetrahedron
  t[47] = 1.64691794069037444140475745697L;  // snub icosidodecahedron
  t[48] = 0.728335176957191477360671629838L;  // snub icosidodecahedron
  t[49] = 1.4152654162559821147710900187L;  // snub icosidodecahedron
  t[50] = 1.45402422933801541929649491091L;  // snub icosidodecahedron
  t[51] = 2.3177L;  // placement of the truncated cuboctahedron
  t[52] = 1.91421356237309504880168872421L;  // ((4+sqrt(128))/8); truncated cuboctahedron
  t[53] = 3.8024L;  // placement of the truncated icosidodecahedron
  t[54] = 3.73606797749978969640917366873L;  // ((3/2) + 1*sqrt(5)); truncated icosidodecahedron
  t[55] = 3.42705098312484227230688025155L;  // ((7/4) + (3/4)*sqrt(5)); truncated icosidodecahedron
  t[56] = 3.11803398874989484820458683437L;  // (2 + (1/2)*sqrt(5)); truncated icosidodecahedron
  t[57] = 1.1727L;  // placement of the truncated tetrahedron
  t[58] = 0.353553390593273762200422181052L;  // (sqrt(32)/16); truncated tetrahedron
  t[59] = 1.06066017177982128660126654316L;  // (sqrt(288)/16); truncated tetrahedron
  t[60] = 1.399L;  // placement of the rhombicuboctahedron
  t[61] = 0.861803398874989484820458683436L;  // augmented dodecahedron
  t[62] = 1.39442719099991587856366946749L;  // augmented dodecahedron
  t[63] = 3.01246117974981072676825630186L;  // augmented truncated dodecahedron
  t[64] = 1.36180339887498948482045868344L;  // augmented truncated dodecahedron
  t[65] = 2.70344418537486330266596288468L;  // augmented truncated dodecahedron
  t[66] = 2.17082039324993690892275210062L;  // augmented truncated dodecahedron
  t[67] = 2.20344418537486330266596288468L;  // augmented truncated dodecahedron
  t[68] = 3.1334L;  // placement of the augmented truncated dodecahedron
  t[69] = 1.89442719099991587856366946749L;  // gyrate rhombicosidodecahedron
  t[70] = 1.67082039324993690892275210062L;  // gyrate rhombicosidodecahedron
  t[71] = 0.361803398874989484820458683439L;  // gyrate rhombicosidodecahedron
  t[72] = 0.288675134594812882254574390251L;  // triangular cupola
  t[73] = 0.816496580927726032732428024902L;  // triangular cupola
  t[74] = 0.577350269189625764509148780502L;  // triangular cupola
  t[75] = 0.525731112119133606025669084848L;  // pentagonal cupola
  t[76] = 1.3164965809277260327324280249L;  // elongated triangular pyramid
  t[77] = 1.02573111211913360602566908485L;  // elongated pentagonal pyramid
  t[78] = 1.12755498881340479591640710022L;  // gyroelongated square pyramid
  t[79] = 0.420448207626857271515562738117L;  // gyroelongated square pyramid
  t[80] = 1.87638192047117353820720958191L;  // elongated pentagonal rotunda
  t[81] = 1.35065080835203993218154049706L;  // elongated pentagonal rotunda
  t[82] = 1.24429641951140212921704590801L;  // gyroelongated triangular cupola
  t[83] = 0.427799838583676096484617883106L;  // gyroelongated triangular cupola
  t[84] = 1.13725456611803330762199475011L;  // gyroelongated square cupola
  t[85] = 0.430147784931485783221150388002L;  // gyroelongated square cupola
  t[86] = 0.923879532511286756128183189397L;  // gyroelongated square cupola
  t[87] = 1.30656296487637652785664317343L;  // gyroelongated square cupola
  t[88] = 0.956929614048862847749195427302L;  // gyroelongated pentagonal cupola
  t[89] = 0.431198501929729241723526342454L;  // gyroelongated pentagonal cupola
  t[90] = 1.80758042240090277993073592436L;  // gyroelongated pentagonal rotunda
  t[91] = 1.28184931028176917390506683952L;  // gyroelongated pentagonal rotunda
  t[92] = 0.270598050073098492199861602683L;  // gyroelongated square bicupola
  t[93] = 0.653281482438188263928321586714L;  // gyroelongated square bicupola
  t[94] = 0.995781915781360406655418752356L;  // augmented triangular prism
  t[95] = 0.862372435695794524549321018676L;  // biaugmented triangular prism
  t[96] = 0.497890957890680203327709376178L;  // biaugmented triangular prism
  t[97] = 1.39529774142213429350444915306L;  // augmented pentagonal prism
  t[98] = 0.820135434964927140641114172705L;  // biaugmented pentagonal prism
  t[99] = 1.12881958502348766519726030332L;  // biaugmented pentagonal prism
  t[100] = 1.57313218497098617116456753286L;  // augmented hexagonal prism
  t[101] = 1.36237243569579452454932101868L;  // metabiaugmented hexagonal prism
  t[102] = 0.786566092485493085582283766429L;  // metabiaugmented hexagonal prism
  t[103] = 0.907743518916014157634660713798L;  // augmented tridiminished icosahedron
  t[104] = 0.589255650988789603667370301755L;  // augmented truncated tetrahedron
  t[105] = 1.29636243217533712806821466386L;  // augmented truncated tetrahedron
  t[106] = 0.783930924232563649920229273668L;  // snub disphenoid
  t[107] = 0.644584273224154984541338729084L;  // snub disphenoid
  t[108] = 0.205561565853259538077851199951L;  // snub disphenoid
  t[109] = 0.676868509031356082287074277611L;  // snub square antiprism
  t[110] = 1.21320554586631333082602219607L;  // snub square antiprism
  t[111] = 0.185607021282179847571203642807L;  // snub square antiprism
  t[112] = 0.857865868455197166868512416108L;  // snub square antiprism
  t[113] = 0.522356928683638427093375584456L;  // sphenocorona
  t[114] = 0.852726942846416855407461565223L;  // sphenocorona
  t[115] = 0.789427626660871648860975960242L;  // sphenocorona
  t[116] = 0.434842971507254352296662409737L;  // sphenocorona
  t[117] = 0.790938495579915857943553462283L;  // sphenocorona
  t[118] = 0.795725597895186955153191936315L;  // augmented sphenocorona
  t[119] = 0.864147468128994113735899747097L;  // augmented sphenocorona
  t[120] = 0.803997012528281635188182334859L;  // sphenomegacorona
  t[121] = 1.2831023388312690399168223129L;  // sphenomegacorona
  t[122] = 0.182104154459469031158808796626L;  // sphenomegacorona
  t[123] = 0.594633335632638530052424402292L;  // sphenomegacorona
  t[124] = 0.854743082488965126494679515012L;  // sphenomegacorona
  t[125] = 0.721504360056562056313738491681L;  // sphenomegacorona
  t[126] = 0.860839434381952780381784457032L;  // sphenomegacorona
  t[127] = 0.976206087820700359494909591442L;  // hebesphenomegacorona
  t[128] = 1.10129604204727791362728704824L;  // hebesphenomegacorona
  t[129] = 0.352954076337160748350563750952L;  // hebesphenomegacorona
  t[130] = 0.716844815713456837170379849891L;  // hebesphenomegacorona
  t[131] = 0.835659071722366828234029850135L;  // hebesphenomegacorona
  t[132] = 0.611119053667302298663235226481L;  // hebesphenomegacorona
  t[133] = 0.838438027464282504174890444081L;  // hebesphenomegacorona
  t[134] = 1.10443794207993399479899964792L;  // disphenocingulum
  t[135] = 0.767131113983461501918167748749L;  // disphenocingulum
  t[136] = 0.462947603915364756277242582941L;  // disphenocingulum
  t[137] = 1.12648314707897953366700530057L;  // disphenocingulum
  t[138] = 0.325002975949970270938890065536L;  // disphenocingulum
  t[139] = 1.51152262815234146096026740405L;  // triangular hebesphenorotunda
  t[140] = 1.04443644867098361273470809228L;  // triangular hebesphenorotunda
  t[141] = 0.93417235896271569645111862355L;  // triangular hebesphenorotunda
  t[142] = 0.178411044886544965970984921522L;  // triangular hebesphenorotunda
  t[143] = 1.2228474935575285787056930138L;  // triangular hebesphenorotunda
  t[144] = 0.755761314076170730480133702029L;  // triangular hebesphenorotunda
  t[260] = 0.190983005625052575897706582817L;  // ((3/4) + (-1/4)*sqrt(5)); great dodecahedron
  t[261] = 0.309016994374947424102293417183L;  // ((-1/4) + (1/4)*sqrt(5)); great dodecahedron
  t[262] = 0.118033988749894848204586834366L;  // ((-1) + (1/2)*sqrt(5)); great icosahedron
  t[263] = 0.0326237921249263937432107840559L;  // ((-3/4) + (7/20)*sqrt(5)); great icosahedron
  t[264] = 0.223606797749978969640917366873L;  // ((1/10)*sqrt(5)); great icosahedron
  t[265] = 0.0854101966249684544613760503097L;  // ((-1/4) + (3/20)*sqrt(5)); great icosahedron
  t[266] = 0.138196601125010515179541316563L;  // ((1/4) + (-1/20)*sqrt(5)); great icosahedron
  t[267] = 0.0527864045000420607181652662537L;  // ((1/2) + (-1/5)*sqrt(5)); great icosahedron
  t[268] = 0.170820393249936908922752100619L;  // ((-1/2) + (3/10)*sqrt(5)); great icosahedron
  t[269] = 0.5878L;  // placement of the great icosahedron
  t[270] = 0.5353L;  // placement of the great stellated dodecahedron
  t[271] = 1.154700538379251529018297561L;  // (sqrt(48)/6); rhombic dodecahedron
  t[272] = 0.577350269189625764509148780502L;  // (sqrt(12)/6); rhombic dodecahedron
  t[273] = 1.46875986667354401286829265623L;  // triakis icosahedron
  t[274] = 0.561016347757529855233631942432L;  // triakis icosahedron
  t[275] = 0.907743518916014157634660713798L;  // triakis icosahedron
  t[276] = 1.5723L;  // placement of the triakis icosahedron
  t[277] = 0.942809041582063365867792482807L;  // stellated cuboctahedron
  t[278] = 1.633L;  // placement of the stellated cuboctahedron
  t[279] = 0.292893218813452475599155637895L;  // ((4-sqrt(8))/4); great cubicuboctahedron
  t[280] = 0.207106781186547524400844362105L;  // ((-4+sqrt(32))/8); great cubicuboctahedron
  t[281] = 0.378679656440357426797466913685L;  // ((20-sqrt(288))/8); great cubicuboctahedron
  t[282] = 0.7369L;  // placement of the great cubicuboctahedron
  t[283] = 1.17557050458494625833741190928L;  // five-octahedron compound
  t[284] = 0.447213595499957939281834733747L;  // five-octahedron compound
  t[285] = 0.615536707435050680514058115207L;  // five-octahedron compound
  t[286] = 0.995959313953112109360633848559L;  // five-octahedron compound
  t[287] = 0.723606797749978969640917366873L;  // five-octahedron compound
  t[288] = 0.235114100916989251667482381857L;  // five-octahedron compound
  t[289] = 0.760845213036122857693151466703L;  // five-octahedron compound
  t[290] = 0.324919696232906326155871412215L;  // five-octahedron compound
  t[291] = 0.525731112119133606025669084851L;  // five-octahedron compound
  t[292] = 1.0514622242382672120513381697L;  // five-octahedron compound
  t[293] = 0.618033988749894848204586834366L;  // five-octahedron compound
  t[294] = 1.17082039324993690892275210062L;  // five-octahedron compound
  t[295] = 0.380422606518061428846575733352L;  // five-octahedron compound
  t[296] = 1.23107341487010136102811623041L;  // five-octahedron compound
  t[297] = 0.690983005625052575897706582817L;  // ((5/4) + (-1/4)*sqrt(5)); small ditrigonal icosidodecahedron
  t[298] = 0.333333333333333333333333333333L;  // (2,3,3) tessellation of the sphere
  t[299] = 0.471404520791031682933896241403L;  // (2,3,3) tessellation of the sphere
  t[300] = 0.408248290463863016366214012451L;  // (2,3,3) tessellation of the sphere
  t[301] = 0.894427190999915878563669467493L;  // (2,3,5) tessellation of the sphere
  t[302] = 0.276393202250021030359082633127L;  // (2,3,5) tessellation of the sphere
  t[303] = 0.491123473188423011407835137618L;  // (2,3,5) tessellation of the sphere
  t[304] = 0.356822089773089931941969843046L;  // (2,3,5) tessellation of the sphere
  t[305] = 0.794654472291766122955530928328L;  // (2,3,5) tessellation of the sphere
  t[306] = 0.187592474085079899860139346908L;  // (2,3,5) tessellation of the sphere
  t[307] = 0.60706199820668622309539158142L;  // (2,3,5) tessellation of the sphere
  t[308] = 0.30353099910334311154769579071L;  // (2,3,5) tessellation of the sphere
  t[309] = 0.982246946376846022815670275235L;  // (2,3,5) tessellation of the sphere
  t[310] = 0.162459848116453163077935706108L;  // (2,3,5) tessellation of the sphere
  t[311] = 0.587785252292473129168705954639L;  // (2,3,5) tessellation of the sphere
  // clang-format on
  return t;
}

}  // namespace

constinit const std::array<kernel::Real, kLibraryConstantCount> LibraryConstantTable =
    MakeLibraryConstantTable();

kernel::Real LibraryTableValue(std::int16_t word) {
  const kernel::Real value = LibraryConstantTable[static_cast<std::size_t>(std::abs(word))];
  return word < 0 ? -value : value;
}

}  // namespace solid
